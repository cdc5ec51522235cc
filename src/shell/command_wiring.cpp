#include "shell/command_wiring.h"

#include "channels/FrmCHBatch.h"
#include "channels/FrmCHEdit.h"
#include "channels/FrmScan.h"
#include "fivetone/Frm5Tone.h"
#include "link/FrmComSet.h"
#include "link/FrmPassWord.h"
#include "platform/prompts.h"
#include "print/FrmPrintList.h"
#include "settings/Frm2Tone.h"
#include "settings/FrmCommuBook.h"
#include "settings/FrmDTMF.h"
#include "settings/FrmOption.h"
#include "shell/ChannelGrid.h"
#include "shell/channel_pane.h"
#include "shell/document_radio_wiring.h"
#include "shell/radio_commands.h"
#include "shell/settings_editors.h"
#include "shell/frmMain.h"
#include "shell/print_wiring.h"
#include "settings/FrmAlert.h"
#include "shell/shell_app.h"

#include <utility>

namespace shell {
namespace {

void ConnectLinkDialogs(ShellApp& app) {
    app.Commands.connect(Command::PortSettings, [&app] {
        if (RefusedWhileExchange(app.Link.ExchangeRunning(), app.Services.prompts,
                                 app.State->Language.LangIndex))
            return;
        radiolink::FrmComSet dialog(app.Link.Port, app.Services.ports, app.Services.facts,
                                    app.State->Language, app.Services.prompts);
        app.Services.prompts.runModal(dialog);
    });
    app.Commands.connect(Command::PassWord, [&app] {
        radiolink::FrmPassWordPrompt(app.Services.prompts, app.State->Language).ask(app.Link);
    });
}

// Each settings dialog edits its block of the current data.
void ConnectSettingsDialogs(ShellApp& app, frmMain& window) {
    const auto opens = [&app](auto make) {
        return [&app, make] { app.Services.prompts.runModal(*make()); };
    };
    app.Commands.connect(Command::FunctionSettings, opens([&app] { return MakeFrmOption(app); }));
    app.Commands.connect(Command::Dtmf, opens([&app] { return MakeFrmDTMF(app); }));
    app.Commands.connect(Command::ScanSettings, [&app] {
        config::AppState& state = *app.State;
        channels::FrmScan dialog(state.CurConfig.Signal.Scan, state.ChannelTable,
                                 state.CurConfig.ChannelCount, state.Language);
        app.Services.prompts.runModal(dialog);
    });
    app.Commands.connect(Command::AlertSettings, opens([&app] { return MakeFrmAlert(app); }));
    app.Commands.connect(Command::TwoTone,
                         opens([&app, &window] { return MakeFrm2Tone(app, window); }));
    app.Commands.connect(Command::CommBook, [&app] {
        config::AppState& state = *app.State;
        settings::FrmCommuBook dialog(state.CurConfig, state.CurBookFileName, state.Language,
                                      app.Services.prompts, app.Codec);
        app.Services.prompts.runModal(dialog);
    });
    app.Commands.connect(Command::FiveTone,
                         opens([&app, &window] { return MakeFrm5Tone(app, window); }));
}

// The page commands and the tree's channel node go to the pane in place at the time.
void ConnectChannelPages(ShellApp& app, frmMain& window) {
    for (const auto& [command, set] : {std::pair{Command::PageNormal, config::ChannelSet::Normal},
                                       std::pair{Command::PageLimit, config::ChannelSet::Limit},
                                       std::pair{Command::PageHyper1, config::ChannelSet::Hyper1},
                                       std::pair{Command::PageHyper2, config::ChannelSet::Hyper2}})
        app.Commands.connect(command, [&window, set = set] { window.channelPane().ChoosePage(set); });
    app.Commands.connect(Command::ShowChannelPage,
                         [&window] { window.channelPane().SwitchGridPage(); });
}

// The grid's ">>" cell opens the channel editor on the channel of its row; the editor has
// the main window redraw that row after OK.
void ConnectChannelEditor(ShellApp& app, frmMain& window) {
    auto* grid = dynamic_cast<ChannelGrid*>(&window.channelPane());
    if (!grid)
        return;
    QObject::connect(grid, &ChannelGrid::OpenChannelEditor, &window, [&app, &window] {
        app.Services.prompts.runModal(*MakeChannelEditor(app, window));
    });
}

// The print selection dialog runs the print itself.
void ConnectPrinting(ShellApp& app, frmMain& window) {
    app.Commands.connect(Command::FilePrint, [&app, &window] {
        print::FrmPrintList dialog(app.PrintSelection, PrintContextOf(app, window));
        app.Services.prompts.runModal(dialog);
    });
}

// The batch editor fills the normal channels and has the main window redraw its list.
void ConnectBatchEditor(ShellApp& app, frmMain& window) {
    app.Commands.connect(Command::ChannelBatch, [&app, &window] {
        channels::FrmCHBatch dialog(*app.State, window, app.BatchItemFlags, app.programDir(),
                                    app.Services.prompts, *app.Random);
        app.Services.prompts.runModal(dialog);
    });
}

}  // namespace

// One line per group of commands, added as the windows and routines behind them are
// built. A command that is not connected here does nothing when chosen.
void ConnectCommands(ShellApp& app, frmMain& window) {
    ConnectLinkDialogs(app);
    ConnectSettingsDialogs(app, window);
    ConnectChannelPages(app, window);
    ConnectChannelEditor(app, window);
    ConnectPrinting(app, window);
    ConnectBatchEditor(app, window);
    ConnectDocumentAndRadioCommands(app, window);
}

}  // namespace shell
