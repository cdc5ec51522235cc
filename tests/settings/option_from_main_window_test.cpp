// The main window opens the function settings dialog from its menu and from its tree,
// over the current data, through the program's own command wiring.
#include "shell/main_window_fixture.h"

#include "platform/controls/combo_fill.h"
#include "support/dialog_probe.h"

namespace {

class OptionFromMainWindowTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }
};

TEST_F(OptionFromMainWindowTest, MenuAndTreeOpenTheFunctionSettingsOverTheCurrentData) {
    // The user picks item `position` of list `list`, then presses OK.
    const auto pickThenOk = [this](const char* list, int position) {
        prompts.runWindow([=](QDialog& dialog) {
            auto* combo = dialog.findChild<QComboBox*>(QLatin1String(list));
            EXPECT_NE(combo, nullptr) << list;
            if (combo)
                platform::controls::SelectComboIndex(combo, position);
            testing_support::ClickButton(dialog, "CommandOK");
            return dialog.result();
        });
    };
    pickThenOk("Combo1_1", 7);
    trigger("MnuViewSetMode");
    EXPECT_EQ(state().CurConfig.Signal.Option.Item[config::OptionItem::SquelchLeft], 7);

    pickThenOk("Combo1_28", 1);
    window->tvTreeView_NodeClick(QStringLiteral("N4"));
    EXPECT_EQ(state().CurConfig.BeepVolume, 1);
    EXPECT_EQ(state().CurConfig.Signal.Option.Item[config::OptionItem::SquelchLeft], 7);

    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown()) {
        EXPECT_EQ(shown.text, "FrmOption");
        EXPECT_EQ(shown.title, config::Lang(state().Language, 1701));
    }
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
