#pragma once
// The application object: everything that lives for the whole run of ZT319KE, owned in
// one place and passed by reference, so a test builds a fresh program around fakes.
#include "channels/batch_flags.h"
#include "config/app_state.h"
#include "print/print_text.h"
#include "shell/commands.h"

#include <QString>
#include <memory>

namespace platform {
class PortCatalogue;
class Processes;
class Prompts;
class SystemFacts;
class UserSettings;
}  // namespace platform

namespace shell {

// The outside world as the program sees it; production passes the host services.
struct PlatformServices {
    platform::SystemFacts& facts;
    platform::Prompts& prompts;
    platform::UserSettings& userSettings;
    platform::Processes& processes;
    const platform::PortCatalogue& ports;
};

struct ShellApp {
    ShellApp(const QString& programDir, PlatformServices services);

    PlatformServices Services;
    // Large: two configurations and two channel tables.
    std::unique_ptr<config::AppState> State;
    channels::BatchItemFlags BatchItemFlags{};
    print::PrintTextTable PrintTexts;
    // Handlers of the commands that the main window does not carry out itself.
    CommandRegistry Commands;

    const QString& programDir() const { return State->Language.ProgramDir; }
};

}  // namespace shell
