#include "shell/command_wiring.h"

#include "shell/document_radio_wiring.h"
#include "shell/frmMain.h"
#include "shell/shell_app.h"

namespace shell {

// One line per command, added as the window or routine behind it is built. A command
// that is not connected here does nothing when chosen.
void ConnectCommands(ShellApp& app, frmMain& window) {
    ConnectDocumentAndRadioCommands(app, window);
}

}  // namespace shell
