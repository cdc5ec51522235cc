#include "shell/command_wiring.h"

#include "shell/channel_pane.h"
#include "shell/document_radio_wiring.h"
#include "shell/frmMain.h"
#include "shell/shell_app.h"

#include <utility>

namespace shell {

// One line per command, added as the window or routine behind it is built. A command
// that is not connected here does nothing when chosen.
void ConnectCommands(ShellApp& app, frmMain& window) {
    ChannelPane& pane = window.channelPane();
    for (const auto& [command, set] : {std::pair{Command::PageNormal, config::ChannelSet::Normal},
                                       std::pair{Command::PageLimit, config::ChannelSet::Limit},
                                       std::pair{Command::PageHyper1, config::ChannelSet::Hyper1},
                                       std::pair{Command::PageHyper2, config::ChannelSet::Hyper2}})
        app.Commands.connect(command, [&pane, set = set] { pane.ChoosePage(set); });
    app.Commands.connect(Command::ShowChannelPage, [&pane] { pane.SwitchGridPage(0); });
    ConnectDocumentAndRadioCommands(app, window);
}

}  // namespace shell
