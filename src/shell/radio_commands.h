#pragma once
// The main window's commands on the radio: Read, Write and the read of the embedded
// information. Each asks its questions, prepares the link and hands over; the exchange
// itself belongs to the link, which reports how it ended, and CommitExchange does what
// that means for the data and the user.
#include "link/link_ports.h"
#include "link/link_session.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace config {
struct AppState;
class MainWindowHooks;
}  // namespace config
namespace platform {
class Processes;
class Prompts;
}  // namespace platform
namespace radiolink {
struct CommData;
}

namespace shell {

class FileCommands;

// The steps of the link that the commands start, in the order they call them.
class RadioLinkSteps {
public:
    virtual ~RadioLinkSteps() = default;
    // The operation mode: idle, read, write or embedded-information read.
    virtual void SetCommMode(radiolink::OperationMode mode) = 0;
    // Opens the serial port with the saved settings; false after its own message.
    virtual bool OpenCommPort() = 0;
    // Closes the port opened for a command that starts no exchange, back to idle.
    virtual void AbandonExchange() = 0;
    // Before a read: the memory image with its default bytes and the block plan.
    virtual void PrepareRead() = 0;
    // Before a write: the default image, the image built from the current data and the
    // block plan; false when a block could not be built (its message has been shown).
    virtual bool PrepareWrite() = 0;
    // Before an embedded-information read: the memory image with its default bytes.
    virtual void PrepareInformationRead() = 0;
    // Shows the progress window modally; the exchange runs and ends inside it.
    virtual void RunProgress() = 0;
    // Starts the embedded-information exchange without a progress window.
    virtual void StartProgramSession() = 0;
    // True from the opening of the port until the exchange has ended.
    virtual bool ExchangeRunning() const = 0;
};

// While an exchange runs, a command that would start another (or change its port) says so
// and returns true; otherwise false, without a word.
bool RefusedWhileExchange(bool exchangeRunning, platform::Prompts& prompts, int16_t langIndex);

class RadioCommands {
public:
    RadioCommands(config::AppState& state, platform::Prompts& prompts, FileCommands& files,
                  RadioLinkSteps& link, config::MainWindowHooks& mainWindow)
        : state_(state), prompts_(prompts), files_(files), link_(link), mainWindow_(mainWindow) {}

    void mnuProRead_Click();
    void MnuProWrite_Click();
    // The embedded-information command (menu, tree node "N9").
    void ReadRMGDataFromRadio();

private:
    // Sets the mode and opens the port; on failure the link is back to idle. Refused
    // while another exchange runs.
    bool Open(radiolink::OperationMode mode);
    bool Confirmed(const QString& question);

    config::AppState& state_;
    platform::Prompts& prompts_;
    FileCommands& files_;
    RadioLinkSteps& link_;
    config::MainWindowHooks& mainWindow_;
};

// What the end of an exchange reaches: the data, the radio's answers, the messages, the
// hand-over to an older program version, the main window and the information viewer.
struct ExchangeDocument {
    config::AppState& state;
    const radiolink::CommData& comm;
    platform::Prompts& prompts;
    platform::Processes& processes;
    config::MainWindowHooks& mainWindow;
    std::function<void()> showEmbeddedInfo;  // modal
};

// The program's side of an exchange that has ended. A finished read makes the data the
// untitled document "new.dat", takes it as saved, redraws the grid and says so; a
// finished write says so; a finished information read ends its status bar text and
// shows the viewer. A failed or
// cancelled exchange says that it failed and leaves the data as they are. A hand-over
// starts the older program version, which ends this one, or says why it could not and
// that the exchange failed.
void CommitExchange(const ExchangeDocument& document, const radiolink::ExchangeReport& report);

}  // namespace shell
