// Channel pages chosen from the main window's menus and tree, with the grid in its right
// pane; and the language texts the grid looks up.
#include "config/channel_ops.h"
#include "config/ui_language.h"
#include "platform/controls/grid_control.h"
#include "shell/ChannelGrid.h"
#include "shell/band_panel.h"
#include "shell/command_wiring.h"
#include "shell/frmMain.h"
#include "shell/grid_editors.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/language_texts.h"

#include <QAction>
#include <QLineEdit>
#include <gtest/gtest.h>


namespace {

// SetUp builds the whole window the way the application starts: StartUp, the window on the app's
// commands, ConnectCommands, Form_Load and show. Only then is the grid looked up as a child. Menu
// actions reach the grid only through that wiring.
class GridPagesTest : public shell_testing::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        ASSERT_TRUE(shell::StartUp(makeApp()));
        window = std::make_unique<shell::frmMain>(*app, app->Commands);
        shell::ConnectCommands(*app, *window);
        window->Form_Load();
        window->show();
        grid = window->findChild<shell::ChannelGrid*>();
        ASSERT_NE(grid, nullptr);
    }

    std::unique_ptr<shell::frmMain> window;
    shell::ChannelGrid* grid = nullptr;
};

// The cases run in order on one window, so each command switches away from the previous case's
// page. A source of "m" triggers the menu action found by name, and "n" calls the tree's
// node-click handler directly. N1 and N102 both give set 2.
TEST_F(GridPagesTest, PageCommandsReshapeTheGridAndShowThePanelOnHyperPages) {
    struct Case {
        const char* source;  // "m" menu item, "n" tree node
        const char* name;
        int16_t set;
        int rows;
        bool panel;
    };
    const Case cases[] = {
        {"m", "mnuEditCH_Limit", 1, 11, false},  {"m", "mnuEditCH_Hyper1", 2, 13, true},
        {"n", "N103", 3, 13, true},              {"m", "mnuEditCH_Normal", 0, 759, false},
        {"n", "N102", 2, 13, true},              {"n", "N1", 2, 13, true},
        {"n", "N101", 1, 11, false},             {"m", "mnuEditCH_Limit", 1, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.source[0] == 'm')
            window->menuAction(QLatin1String(c.name))->trigger();
        else
            window->tvTreeView_NodeClick(QLatin1String(c.name));
        EXPECT_EQ(app->State->CurChannelSet, c.set);
        EXPECT_EQ(grid->MSFlexGrid1().Rows(), c.rows);
        EXPECT_EQ(!grid->Frame1().isHidden(), c.panel);
    }
}

// Model row 4 is grid row 5, where no channel exists yet. The text is set straight into the open
// receive editor, and the Hyper1 command must commit it before switching. The hyper band record
// stays unchanged, so the value went to the normal channel. The set is put back to Normal before
// the check because the command left Hyper1 current.
TEST_F(GridPagesTest, ThePageCommandCommitsTheOpenEditorFirst) {
    ASSERT_FALSE(config::ChannelExists(*app->State, 5));
    const config::BandRecord hyper = app->State->CurConfig.BandRec[0];
    grid->MSFlexGrid1().setCurrentIndex(grid->MSFlexGrid1().model()->index(4, 0));
    grid->MSFlexGrid1_DblClick();
    QLineEdit* rx = grid->Editors().TextFreRx;
    ASSERT_FALSE(rx->isHidden());
    rx->setText(QStringLiteral("145.5"));
    window->menuAction(QStringLiteral("mnuEditCH_Hyper1"))->trigger();
    EXPECT_TRUE(rx->isHidden());
    EXPECT_TRUE(app->State->CurConfig.BandRec[0].Hyper == hyper.Hyper);
    app->State->CurChannelSet = config::ChannelSet::Normal;
    EXPECT_TRUE(config::ChannelExists(*app->State, 5));
}

// The caption holds the model name twice and the file name "new.dat" of the fresh state.
TEST_F(GridPagesTest, TheWindowCaptionNamesModelAndFile) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ZT319KE[ZT319KE][File:new.dat]"));
}

// Every key of the grid and its panel has a text in both language files.
TEST(GridTexts, EveryKeyHasATextInBothLanguages) {
    // Three loops add the closed ranges 7001 to 7008, 7020 to 7028 and 7050 to 7057, 25 keys in
    // all, to the single keys listed. 7004 falls in the first range and is also passed as the
    // second argument.
    std::vector<int> keys = {3006, 1101, 1140, 1103, 1104, 1106, 1108, 1109, 1107, 1112,
                             1113, 1110, 1117, 1204, 1221, 1205, 1206, 4031, 2012, 1750,
                             1751, 1752, 7070, 7071, 7072, 7073};
    for (int k = 7001; k <= 7008; ++k)
        keys.push_back(k);
    for (int k = 7020; k <= 7028; ++k)
        keys.push_back(k);
    for (int k = 7050; k <= 7057; ++k)
        keys.push_back(k);
    testing_support::ExpectTextsInBothLanguages(keys, {7004});  // "VFO"
}

}  // namespace
