// The main window opens the scan settings dialog from its menu and from its tree once the
// scan switch is on, through the program's own command wiring.
#include "shell/main_window_fixture.h"

#include "support/dialog_probe.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace {

using testing_support::ScriptChoiceThenOk;

// SetUp opens the main window, so every test starts with it shown.
class ScanFromMainWindowTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
    }

    // Walks every item in the tree and compares each item's column-0 UserRole data with the key.
    bool treeHolds(const char* key) {
        for (QTreeWidgetItemIterator it(window->tree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String(key))
                return true;
        return false;
    }
};

TEST_F(ScanFromMainWindowTest, WithTheScanSwitchOnMenuAndTreeOpenTheScanDialog) {
    EXPECT_FALSE(window->menuAction(QStringLiteral("MnuViewScan"))->isVisible());
    EXPECT_FALSE(treeHolds("N10"));

    // A scan view flag of -1 turns the scan switch on, and LoadShowTree rebuilds the tree so that
    // node N10 appears.
    state().Views.ScanViewFlag = -1;
    window->LoadShowTree();
    ASSERT_TRUE(treeHolds("N10"));
    // The next dialog shown picks item 1 of the scan-mode list and then presses OK.
    ScriptChoiceThenOk(prompts, "Combo1_0", 1);
    trigger("MnuViewScan");
    EXPECT_EQ(state().CurConfig.Signal.Scan.ScanMode, 1);

    // Item 49 of list 10 is stored as TxResume 49, while the scan mode set by the first dialog is
    // kept.
    ScriptChoiceThenOk(prompts, "Combo1_10", 49);
    window->tvTreeView_NodeClick(QStringLiteral("N10"));
    EXPECT_EQ(state().CurConfig.Signal.Scan.TxResume, 49);
    EXPECT_EQ(state().CurConfig.Signal.Scan.ScanMode, 1);

    // Exactly two dialogs were shown, both the scan dialog with the same language title, and every
    // scripted answer was used.
    ASSERT_EQ(prompts.shown().size(), 2u);
    for (const auto& shown : prompts.shown()) {
        EXPECT_EQ(shown.text, "FrmScan");
        EXPECT_EQ(shown.title, config::Lang(state().Language, 2400));
    }
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
