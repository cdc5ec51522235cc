// The main window opens the alert settings dialog from its menu and from its tree, over
// the current data, through the program's own command wiring.
#include "shell/main_window_fixture.h"

#include "support/dialog_probe.h"

namespace {

using testing_support::ScriptChoiceThenOk;

class AlertFromMainWindowTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }
};

TEST_F(AlertFromMainWindowTest, MenuAndTreeOpenTheAlertDialogOverTheCurrentData) {
    ASSERT_TRUE(window->menuAction(QStringLiteral("MnuViewAlert"))->isVisible());
    ScriptChoiceThenOk(prompts, "Combo1_9", 7);
    trigger("MnuViewAlert");
    EXPECT_EQ(state().CurConfig.Signal.Alert.Cycle, 7);

    ScriptChoiceThenOk(prompts, "Combo1_3", 29);
    window->tvTreeView_NodeClick(QStringLiteral("N11"));
    EXPECT_EQ(state().CurConfig.Signal.Alert.AlarmTime, 30);
    EXPECT_EQ(state().CurConfig.Signal.Alert.Cycle, 7);

    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown()) {
        EXPECT_EQ(shown.text, "FrmAlert");
        EXPECT_EQ(shown.title, config::Lang(state().Language, 2600));
    }
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
