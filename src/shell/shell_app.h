#pragma once
// The application object: everything that lives for the whole run of ZT319KE, owned in
// one place and passed by reference, so a test builds a fresh program around fakes.
#include "channels/batch_flags.h"
#include "config/app_state.h"
#include "link/comm_data.h"
#include "link/link_session.h"
#include "platform/random_numbers.h"
#include "platform/text_codec.h"
#include "print/print_selection.h"
#include "print/print_text.h"
#include "shell/commands.h"

#include <QString>
#include <memory>

namespace platform {
class PortCatalogue;
class Printer;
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
    platform::Printer& printer;
};

struct ShellApp {
    ShellApp(const QString& programDir, PlatformServices services);

    PlatformServices Services;
    // Large: two configurations and two channel tables.
    std::unique_ptr<config::AppState> State;
    // The link's state between exchanges: memory image, identification, embedded information.
    std::unique_ptr<radiolink::CommData> Comm;
    // The exchange with the radio, the port settings and what the radio told of itself.
    radiolink::LinkSession Link;
    // The 8-bit code page of records and radio texts, chosen from the system locale.
    platform::TextCodec Codec;
    channels::BatchItemFlags BatchItemFlags{};
    // The batch editor's random tones; a test may put a scripted source in its place.
    std::unique_ptr<platform::RandomNumbers> Random = std::make_unique<platform::ClockRandomNumbers>();
    print::PrintTextTable PrintTexts;
    print::PrintSelection PrintSelection;
    // Handlers of the commands that the main window does not carry out itself.
    CommandRegistry Commands;

    const QString& programDir() const { return State->Language.ProgramDir; }
};

}  // namespace shell
