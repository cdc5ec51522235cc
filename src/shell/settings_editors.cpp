/*
 * Builds each settings editor on the records of the current configuration held by the application
 * object, so the main window and the printout get the same editor on the same data. The option,
 * DTMF and alert editors receive single signal records and the language. The 2-tone and 5-tone
 * editors receive the whole state together with the main window hooks.
 */
#include "shell/settings_editors.h"

#include "fivetone/Frm5Tone.h"
#include "settings/Frm2Tone.h"
#include "settings/FrmAlert.h"
#include "settings/FrmDTMF.h"
#include "settings/FrmOption.h"
#include "shell/shell_app.h"

namespace shell {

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

std::unique_ptr<settings::Frm2Tone> MakeFrm2Tone(ShellApp& app, config::MainWindowHooks& hooks) {
    return std::make_unique<settings::Frm2Tone>(*app.State, hooks, app.State->Language,
                                                app.Codec);
}

std::unique_ptr<fivetone::Frm5Tone> MakeFrm5Tone(ShellApp& app, config::MainWindowHooks& hooks) {
    // The 5-tone editor works on a document built from the state and hooks rather than on the
    // state itself.
    return std::make_unique<fivetone::Frm5Tone>(fivetone::FiveToneDocumentOf(*app.State, hooks),
                                                app.State->Language, app.Services.prompts);
}

std::unique_ptr<settings::FrmAlert> MakeFrmAlert(ShellApp& app) {
    config::AppState& state = *app.State;
    config::SignalRecord& signal = state.CurConfig.Signal;
    // Besides its own record, the alert editor gets the DTMF and 5-tone records, the channel table
    // and CurConfig's channel count.
    return std::make_unique<settings::FrmAlert>(signal.Alert, signal.Dtmf, signal.FiveTone,
                                                state.ChannelTable, state.CurConfig.ChannelCount,
                                                state.Language);
}

}  // namespace shell
