// The main window opens the 2-tone editor from its menu and from its tree, over the
// current data, through the program's own command wiring; OK redraws the channel list.
#include "shell/main_window_fixture.h"

#include "support/dialog_probe.h"

#include <QCheckBox>

namespace {

class TwoToneFromMainWindowTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }

    // The next modal window gets side tone `on` and OK.
    void scriptSideToneThenOk(bool on) {
        prompts.runWindow([on](QDialog& dialog) {
            auto* sideTone = dialog.findChild<QCheckBox*>(QStringLiteral("Check1"));
            EXPECT_NE(sideTone, nullptr);
            if (sideTone)
                sideTone->setChecked(on);
            testing_support::ClickButton(dialog, "CommandOK");
            return dialog.result();
        });
    }
};

TEST_F(TwoToneFromMainWindowTest, MenuAndTreeOpenTheEditorOverTheCurrentData) {
    scriptSideToneThenOk(true);
    trigger("MnuView2Tone");
    EXPECT_EQ(state().CurConfig.Signal.TwoTone.Sidetone, 1);

    scriptSideToneThenOk(false);
    window->tvTreeView_NodeClick(QStringLiteral("N6"));
    EXPECT_EQ(state().CurConfig.Signal.TwoTone.Sidetone, 0);

    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown())
        EXPECT_EQ(shown.text, "Frm2Tone");
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
