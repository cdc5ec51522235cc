#include "shell/command_wiring.h"

#include "link/FrmComSet.h"
#include "link/FrmPassWord.h"
#include "platform/prompts.h"
#include "shell/frmMain.h"
#include "shell/shell_app.h"

namespace shell {
namespace {

void ConnectLinkDialogs(ShellApp& app) {
    app.Commands.connect(Command::PortSettings, [&app] {
        radiolink::FrmComSet dialog(app.Link.Port, app.Services.ports, app.Services.facts,
                                    app.State->Language, app.Services.prompts);
        dialog.Form_Load();
        app.Services.prompts.runModal(dialog);
    });
    app.Commands.connect(Command::PassWord, [&app] {
        radiolink::FrmPassWordPrompt(app.Services.prompts, app.State->Language).ask(app.Link);
    });
}

}  // namespace

// One line per group of commands, added as the windows and routines behind them are
// built. A command that is not connected here does nothing when chosen.
void ConnectCommands(ShellApp& app, frmMain& window) {
    (void)window;
    ConnectLinkDialogs(app);
}

}  // namespace shell
