// The main window opens the alert settings dialog from its menu and from its tree, over
// the current data, through the program's own command wiring.
#include "shell/main_window_fixture.h"

#include "config/defaults.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>

namespace {

class AlertFromMainWindowTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }

    // Answers the next modal window by choosing item `item` of `list` and pressing OK.
    void chooseAndConfirm(const char* list, int item) {
        prompts.runWindow([=](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), config::Lang(state().Language, 2600));
            dialog.findChild<QComboBox*>(QLatin1String(list))->setCurrentIndex(item);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CommandOK")),
                              Qt::LeftButton);
            return dialog.result();
        });
    }
};

TEST_F(AlertFromMainWindowTest, MenuAndTreeOpenTheAlertDialogOverTheCurrentData) {
    ASSERT_TRUE(window->menuAction(QStringLiteral("MnuViewAlert"))->isVisible());
    chooseAndConfirm("Combo1_9", 7);
    trigger("MnuViewAlert");
    EXPECT_EQ(state().CurConfig.Signal.Alert.Cycle, 7);

    chooseAndConfirm("Combo1_3", 29);
    window->tvTreeView_NodeClick(QStringLiteral("N11"));
    EXPECT_EQ(state().CurConfig.Signal.Alert.AlarmTime, 30);
    EXPECT_EQ(state().CurConfig.Signal.Alert.Cycle, 7);

    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown())
        EXPECT_EQ(shown.text, "FrmAlert");
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
