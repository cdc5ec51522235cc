// The main window opens the communication book from its menu and from its tree, over the
// current data, through the program's own command wiring.
#include "shell/main_window_fixture.h"

#include "config/code_text.h"
#include "support/dialog_probe.h"

#include <QLineEdit>

namespace {

class CommBookOpeningTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }
};

TEST_F(CommBookOpeningTest, MenuAndTreeOpenTheBookOverTheCurrentData) {
    state().CurConfig.CommBook[3].CallId.assign("55");
    prompts.runWindow([](QDialog& dialog) {
        testing_support::ClickButton(dialog, "CommandCancel");
        return dialog.result();
    });
    trigger("MnuCommBook");
    // Cancel stores nothing but sorts.
    EXPECT_EQ(config::CutAtNul(state().CurConfig.CommBook[0].CallId.raw()), "55");

    prompts.runWindow([](QDialog& dialog) {
        testing_support::ClickButton(dialog, "CommandOK");
        return dialog.result();
    });
    window->tvTreeView_NodeClick(QStringLiteral("N8"));

    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown()) {
        EXPECT_EQ(shown.text, "FrmCommuBook");
        EXPECT_EQ(shown.title, config::Lang(state().Language, 1800));
    }
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
