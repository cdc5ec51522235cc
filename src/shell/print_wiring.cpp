#include "shell/print_wiring.h"

#include "channels/FrmCHEdit.h"
#include "shell/shell_app.h"

namespace shell {

std::unique_ptr<channels::FrmCHEdit> MakeChannelEditor(ShellApp& app, config::MainWindowHooks& hooks) {
    return std::make_unique<channels::FrmCHEdit>(*app.State, hooks, app.Services.prompts, app.Codec);
}

print::PrintContext PrintContextOf(ShellApp& app, config::MainWindowHooks& hooks) {
    print::EditorMakers makers;
    makers.ChannelEditor = [&app, &hooks] { return MakeChannelEditor(app, hooks); };
    return {app.Services.printer, app.Services.prompts, app.Services.facts, *app.State,
            app.Comm->Info, app.Codec, app.PrintTexts, std::move(makers)};
}

}  // namespace shell
