#pragma once
// The radio link as the running program holds it: the serial port, the reply timer and
// the transfer engine over the application object's link state, with the windows the
// exchange shows (progress, password prompt, information viewer). The radio commands
// drive it through RadioLinkSteps; the end of each exchange goes to CommitExchange.
#include "link/comm_engine.h"
#include "shell/radio_commands.h"

#include <memory>

namespace platform {
class SerialPort;
}  // namespace platform
namespace radiolink {
class ReplyTimer;
}

namespace shell {

struct ShellApp;
class frmMain;

class RadioLinkHost : public RadioLinkSteps {
public:
    // The port and timer are the host's own; tests pass their doubles.
    RadioLinkHost(ShellApp& app, frmMain& window, std::unique_ptr<platform::SerialPort> port,
                  std::unique_ptr<radiolink::ReplyTimer> timer);
    ~RadioLinkHost() override;

    radiolink::CommEngine& engine() { return *engine_; }

    void SetCommMode(radiolink::OperationMode mode) override;
    bool OpenCommPort() override;
    void AbandonExchange() override;
    void PrepareRead() override;
    bool PrepareWrite() override;
    void PrepareInformationRead() override;
    void RunProgress() override;
    void StartProgramSession() override;
    bool ExchangeRunning() const override;

private:
    void ExchangeEnded(const radiolink::ExchangeReport& report);
    void ShowEmbeddedInfo();

    ShellApp& app_;
    frmMain& window_;
    std::unique_ptr<platform::SerialPort> port_;
    std::unique_ptr<radiolink::ReplyTimer> timer_;
    std::unique_ptr<radiolink::PassWordPrompt> passWord_;
    std::unique_ptr<radiolink::CommEngine> engine_;
};

}  // namespace shell
