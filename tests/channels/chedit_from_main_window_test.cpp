// The grid's ">>" cell opens the channel editor on its row; OK shows the stored channel in
// that row, Cancel changes nothing; on the normal, limit and hyper pages.
#include "shell/main_window_fixture.h"

#include "channels/FrmCHEdit.h"
#include "support/dialog_probe.h"

#include <QLineEdit>

namespace {

// SetUp opens the main window before each test, so every test starts from a window that is already
// shown.
class CheditFromMainWindowTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }
    // The editor opens from the grid's double click on the Details column of the selected row.
    void openDetails(int row) {
        grid().setRow(row);
        grid().setCol(config::GridColumn::Details);
        dynamic_cast<shell::ChannelGrid&>(window->channelPane()).MSFlexGrid1_DblClick();
    }
    // The editor runs modally inside the double click, so its script has to be queued before
    // openDetails. The script sets the RX box, clicks the named button and returns the dialog's
    // result.
    void scriptRx(const QString& rx, const char* button) {
        prompts.runWindow([=](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(rx);
            testing_support::ClickButton(dialog, button);
            return dialog.result();
        });
    }
};

TEST_F(CheditFromMainWindowTest, OkShowsTheChannelInItsRowAndCancelChangesNothing) {
    for (const int page : {config::ChannelSet::Normal, config::ChannelSet::Limit,
                           config::ChannelSet::Hyper1}) {
        SCOPED_TRACE(page);
        window->channelPane().ChoosePage(static_cast<int16_t>(page));
        const QString before = gridRow(5);
        scriptRx(QStringLiteral("145.5"), "CommandCancel");
        openDetails(5);
        // Cancel leaves the whole row text unchanged.
        EXPECT_EQ(gridRow(5), before);

        scriptRx(QStringLiteral("145.5"), "CommandOK");
        openDetails(5);
        EXPECT_EQ(grid().TextMatrix(5, config::GridColumn::RxFreq), "145.50000");
        // Each page's loop uses up both scripted windows.
        EXPECT_TRUE(prompts.exhausted());
    }
}

}  // namespace
