// Apply in the batch editor opened from the main window fills the channels, and the main
// window's grid shows them at once.
#include "shell/main_window_fixture.h"

#include "config/grid_columns.h"
#include "config/modified.h"
#include "support/dialog_probe.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

class BatchApplyFromMainWindowTest : public shell_testing::MainWindowFixture {};

TEST_F(BatchApplyFromMainWindowTest, ApplyFillsTheRangeAndTheGridShowsIt) {
    openMainWindow();
    prompts.runWindow([&](QDialog& dialog) {
        dialog.findChild<QRadioButton*>("Option1_1")->click();
        const auto box = [&](const char* name, const char* text) {
            dialog.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromLatin1(text));
        };
        box("Text1_0", "1");
        box("Text1_1", "4");
        box("Text2_0", "145");
        box("Text2_1", "12.5");
        testing_support::ClickButton(dialog, "CommandApply");
        EXPECT_TRUE(config::IsModified(state()));
        testing_support::ClickButton(dialog, "CommandClose");
        return dialog.result();
    });
    trigger("MnuCHBatch");
    EXPECT_TRUE(prompts.exhausted());
    const char* shown[] = {"145.00000", "145.01250", "145.02500", "145.03750"};
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(grid().TextMatrix(row, config::GridColumn::RxFreq), shown[row - 1]) << row;
    ASSERT_EQ(prompts.shown().size(), 1u);  // the window, and no message
    EXPECT_TRUE(config::IsModified(state()));
}

}  // namespace
