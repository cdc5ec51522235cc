#include "shell/command_wiring.h"

#include "channels/FrmCHEdit.h"
#include "channels/FrmScan.h"
#include "fivetone/Frm5Tone.h"
#include "link/FrmComSet.h"
#include "link/FrmPassWord.h"
#include "platform/prompts.h"
#include "settings/Frm2Tone.h"
#include "settings/FrmCommuBook.h"
#include "settings/FrmDTMF.h"
#include "settings/FrmOption.h"
#include "shell/ChannelGrid.h"
#include "shell/channel_pane.h"
#include "shell/document_radio_wiring.h"
#include "shell/radio_commands.h"
#include "shell/frmMain.h"
#include "settings/FrmAlert.h"
#include "shell/shell_app.h"

#include <memory>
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

// The editors that the commands open and the printout loads hidden: one maker each, so
// both see the same window on the same data. Each loads itself when built.
std::unique_ptr<settings::FrmOption> MakeFrmOption(ShellApp& app) {
    config::RadioConfig& config = app.State->CurConfig;
    return std::make_unique<settings::FrmOption>(config.Signal.Option, config.BeepVolume,
                                                 config.ExternalSpeaker, app.State->Language,
                                                 app.Codec);
}

std::unique_ptr<settings::FrmDTMF> MakeFrmDTMF(ShellApp& app) {
    return std::make_unique<settings::FrmDTMF>(app.State->CurConfig.Signal.Dtmf,
                                               app.State->Language, app.Services.prompts);
}

std::unique_ptr<settings::Frm2Tone> MakeFrm2Tone(ShellApp& app, frmMain& window) {
    return std::make_unique<settings::Frm2Tone>(*app.State, window, app.State->Language,
                                                app.Codec);
}

std::unique_ptr<fivetone::Frm5Tone> MakeFrm5Tone(ShellApp& app, frmMain& window) {
    return std::make_unique<fivetone::Frm5Tone>(fivetone::FiveToneDocumentOf(*app.State, window),
                                                app.State->Language, app.Services.prompts);
}

std::unique_ptr<settings::FrmAlert> MakeFrmAlert(ShellApp& app) {
    config::AppState& state = *app.State;
    config::SignalRecord& signal = state.CurConfig.Signal;
    return std::make_unique<settings::FrmAlert>(signal.Alert, signal.Dtmf, signal.FiveTone,
                                                state.ChannelTable,
                                                state.CurConfig.ChannelCount, state.Language);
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
        channels::FrmCHEdit dialog(*app.State, window, app.Services.prompts, app.Codec);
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
    ConnectDocumentAndRadioCommands(app, window);
}

}  // namespace shell
