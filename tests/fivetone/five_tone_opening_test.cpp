// The main window opens the 5-tone editor from its menu and from the data tree.
#include "config/code_text.h"
#include "shell/main_window_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FiveToneOpeningTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }

    // Scripts the next editor: types `ownId`, then OK.
    void scriptEditor(const QString& ownId) {
        prompts.runWindow([=](QDialog& editor) {
            EXPECT_EQ(editor.objectName(), "Frm5Tone");
            auto* box = editor.findChild<QLineEdit*>("Text2");
            box->setText(ownId);
            QTest::mouseClick(editor.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
            return editor.result();
        });
    }

    QByteArray ownId() { return config::CutAtNul(state().CurConfig.Signal.FiveTone.OwnId.raw()).trimmed(); }
};

TEST_F(FiveToneOpeningTest, MenuAndTreeNodeOpenTheEditorOverTheCurrentData) {
    scriptEditor("12345");
    trigger("MnuView5Tone");
    EXPECT_EQ(ownId(), "12345");

    scriptEditor("67890");
    window->tvTreeView_NodeClick(QStringLiteral("N7"));
    EXPECT_EQ(ownId(), "67890");
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
