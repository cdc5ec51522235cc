// The main window opens the DTMF editor from its menu and from the data tree, over the
// program's own configuration.
#include "config/code_text.h"
#include "dtmf_window_fixture.h"
#include "shell/main_window_fixture.h"

namespace {

class DtmfOpeningTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }

    // Scripts the next editor: types `ownId`, then OK.
    void scriptEditor(const QString& ownId) {
        prompts.runWindow([=](QDialog& editor) {
            EXPECT_EQ(editor.objectName(), "FrmDTMF");
            testing_support::ShowActive(editor);
            dtmf_testing::TypeInto(editor, "Text3", ownId);
            dtmf_testing::Click(editor, "CommandOK");
            EXPECT_TRUE(dtmf_testing::WaitUntilAccepted(editor));
            return editor.result();
        });
    }

    QByteArray ownId() { return config::CutAtNul(state().CurConfig.Signal.Dtmf.OwnId.raw()); }
};

}  // namespace

TEST_F(DtmfOpeningTest, MenuAndTreeNodeOpenTheEditorOverTheCurrentData) {
    scriptEditor("789");
    trigger("MnuViewDTMF");
    EXPECT_EQ(ownId(), "789");

    scriptEditor("12");
    window->tvTreeView_NodeClick(QStringLiteral("N5"));
    EXPECT_EQ(ownId(), "120");
    EXPECT_TRUE(prompts.exhausted());
}
