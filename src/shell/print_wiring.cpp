/*
 * Builds the context a print run needs from the application object: platform services, records,
 * the radio's embedded information, codec, print texts and one maker per editor. Each maker calls
 * the same factory the main window uses, so a printout sees each editor on the same data.
 */
#include "shell/print_wiring.h"

#include "channels/FrmCHEdit.h"
#include "fivetone/Frm5Tone.h"
#include "settings/Frm2Tone.h"
#include "settings/FrmAlert.h"
#include "settings/FrmDTMF.h"
#include "settings/FrmOption.h"
#include "shell/settings_editors.h"
#include "shell/shell_app.h"

namespace shell {

std::unique_ptr<channels::FrmCHEdit> MakeChannelEditor(ShellApp& app, config::MainWindowHooks& hooks) {
    return std::make_unique<channels::FrmCHEdit>(*app.State, hooks, app.Services.prompts, app.Codec);
}

print::PrintContext PrintContextOf(ShellApp& app, config::MainWindowHooks& hooks) {
    print::EditorMakers makers;
    // The makers capture app and hooks by reference, so both must outlive the returned context.
    makers.ChannelEditor = [&app, &hooks] { return MakeChannelEditor(app, hooks); };
    makers.FunctionSettings = [&app] { return MakeFrmOption(app); };
    makers.Dtmf = [&app] { return MakeFrmDTMF(app); };
    makers.TwoTone = [&app, &hooks] { return MakeFrm2Tone(app, hooks); };
    makers.FiveTone = [&app, &hooks] { return MakeFrm5Tone(app, hooks); };
    makers.AlertSettings = [&app] { return MakeFrmAlert(app); };
    return {app.Services.printer, app.Services.prompts, app.Services.facts, *app.State,
            app.Comm->Info, app.Codec, app.PrintTexts, std::move(makers)};
}

}  // namespace shell
