#pragma once
// The main window of a started program with every command connected as the program
// connects them, over the fakes of ShellFixture.
#include "config/channel_table.h"
#include "platform/controls/grid_control.h"
#include "shell/ChannelGrid.h"
#include "shell/command_wiring.h"
#include "shell/frmMain.h"
#include "shell/startup.h"
#include "shell_fixture.h"

#include <QAction>

namespace shell_testing {

class MainWindowFixture : public ShellFixture {
protected:
    // Starts the program and opens its main window.
    void openMainWindow() {
        ASSERT_TRUE(shell::StartUp(makeApp()));
        window = std::make_unique<shell::frmMain>(*app, app->Commands);
        shell::ConnectCommands(*app, *window);
        window->Form_Load();
        window->show();
        prompts.clear();
    }

    config::AppState& state() { return *app->State; }
    void trigger(const char* menuItem) { window->menuAction(QLatin1String(menuItem))->trigger(); }
    // Slot of channel `number` in the channel table, -1 when there is none.
    int16_t find(int number) {
        return config::FindChannelIndexByNumber(state().ChannelTable, state().CurConfig.ChannelCount,
                                                static_cast<int16_t>(number));
    }

    platform::controls::GridControl& grid() {
        return dynamic_cast<shell::ChannelGrid&>(window->channelPane()).MSFlexGrid1();
    }
    // Every cell of a grid row, joined by "|".
    QString gridRow(int row) {
        QStringList cells;
        for (int col = 0; col < grid().Cols(); ++col)
            cells << grid().TextMatrix(row, col);
        return cells.join(QLatin1Char('|'));
    }

    std::unique_ptr<shell::frmMain> window;
};

}  // namespace shell_testing
