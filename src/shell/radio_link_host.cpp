/*
 * Implements RadioLinkSteps for the running program, forwarding most steps to a CommEngine that it
 * builds over the application's state, comm data and link session. The host owns the serial port,
 * reply timer, password prompt and engine. The engine receives references to them, plus a callback
 * that passes each exchange report to CommitExchange, with the main window as hooks and the
 * information viewer as showEmbeddedInfo.
 */
#include "shell/radio_link_host.h"

#include "link/FrmEMG.h"
#include "link/FrmPassWord.h"
#include "link/FrmProgress.h"
#include "link/radio_image.h"
#include "link/reply_timer.h"
#include "platform/prompts.h"
#include "platform/serial_port.h"
#include "shell/frmMain.h"
#include "shell/shell_app.h"

namespace shell {

RadioLinkHost::RadioLinkHost(ShellApp& app, frmMain& window,
                             std::unique_ptr<platform::SerialPort> port,
                             std::unique_ptr<radiolink::ReplyTimer> timer)
    : app_(app),
      window_(window),
      port_(std::move(port)),
      timer_(std::move(timer)) {
    config::AppState& state = *app.State;
    // The password prompt is made before the engine, whose services hold a reference to it;
    // members are declared in the same order, so the engine is destroyed first.
    passWord_ = std::make_unique<radiolink::FrmPassWordPrompt>(app.Services.prompts,
                                                               state.Language, &window);
    engine_ = std::make_unique<radiolink::CommEngine>(
        state, *app.Comm, app.Link,
        radiolink::LinkServices{*port_, app.Services.ports, *timer_, app.Services.prompts,
                                app.Services.facts, app.Codec, *passWord_,
                                [this](const radiolink::ExchangeReport& report) {
                                    ExchangeEnded(report);
                                }});
}

RadioLinkHost::~RadioLinkHost() = default;

void RadioLinkHost::SetCommMode(radiolink::OperationMode mode) { app_.Link.CommMode = mode; }

bool RadioLinkHost::OpenCommPort() { return engine_->OpenCommPort(); }

void RadioLinkHost::AbandonExchange() { engine_->AbandonExchange(); }

void RadioLinkHost::PrepareRead() { engine_->PrepareRead(); }

bool RadioLinkHost::PrepareWrite() { return engine_->PrepareWrite(); }

// Only the memory image is reset here; the engine is first involved at StartProgramSession.
void RadioLinkHost::PrepareInformationRead() { radiolink::InitCommData(app_.Comm->Image); }

void RadioLinkHost::RunProgress() {
    radiolink::FrmProgress::ShowModal(*engine_, app_.State->Language, app_.Services.prompts,
                                      &window_);
}

void RadioLinkHost::StartProgramSession() { engine_->StartProgramSession(); }

bool RadioLinkHost::ExchangeRunning() const { return app_.Link.ExchangeRunning(); }

void RadioLinkHost::ExchangeEnded(const radiolink::ExchangeReport& report) {
    // The document is rebuilt at each report from the current application state; the viewer runs
    // modally inside CommitExchange.
    CommitExchange({*app_.State, *app_.Comm, app_.Services.prompts, app_.Services.processes,
                    window_, [this] { ShowEmbeddedInfo(); }},
                   report);
}

void RadioLinkHost::ShowEmbeddedInfo() {
    const config::AppState& state = *app_.State;
    radiolink::FrmEMG viewer(app_.Comm->Info, state.ModelDisplayName, state.Language, app_.Codec,
                             &window_);
    app_.Services.prompts.runModal(viewer);
}

}  // namespace shell
