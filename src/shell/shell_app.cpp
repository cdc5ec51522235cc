/*
 * Keeps the service references, allocates the state and comm data, and stores the program folder
 * in the language settings.
 */
#include "shell/shell_app.h"

namespace shell {

ShellApp::ShellApp(const QString& programDir, PlatformServices services)
    : Services(services),
      State(std::make_unique<config::AppState>()),
      Comm(std::make_unique<radiolink::CommData>()) {
    State->Language.ProgramDir = programDir;
}

}  // namespace shell
