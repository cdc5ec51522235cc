/*
 * Runs the main window's Read, Write and embedded-information commands up to the point where the
 * link takes over, and acts on the report the link gives when an exchange ends. Each command is
 * refused while an exchange runs, sets the link's mode and opens the port through Open, asks for
 * confirmation where needed, prepares the link and starts it. A step that fails after the port is
 * open calls AbandonExchange. CommitExchange is the other half: by outcome it updates the data,
 * shows a message, runs the information viewer or hands over to an older program version.
 */
#include "shell/radio_commands.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/data_file.h"
#include "config/main_window_hooks.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "config/version_table.h"
#include "link/comm_data.h"
#include "platform/prompts.h"
#include "shell/file_commands.h"

namespace shell {

using radiolink::ExchangeOutcome;
using radiolink::OperationMode;

namespace {

// Message keys of an exchange's end.
enum MessageKey : int {
    // Keys looked up with config::Lang in the current UiLanguage; SayFailed picks one of the three
    // failure keys by mode.
    KeyReadDone = 2004,
    KeyWriteDone = 2005,
    KeyReadFailed = 2006,
    KeyWriteFailed = 2007,
    KeyInfoFailed = 2008,
};

void Say(const ExchangeDocument& document, int key) {
    document.prompts.messageBox(config::Lang(document.state.Language, key),
                                config::kAppTitle.toString(), platform::Buttons::Ok,
                                platform::Icon::None);
}

void SayFailed(const ExchangeDocument& document, OperationMode mode) {
    // Only read, write and info have a failure message; any other mode, such as idle, gives key 0
    // and nothing is shown.
    const int key = mode == radiolink::ModeRead    ? KeyReadFailed
                    : mode == radiolink::ModeWrite ? KeyWriteFailed
                    : mode == radiolink::ModeInfo  ? KeyInfoFailed
                                                   : 0;
    if (key)
        Say(document, key);
}

void CommitFinished(const ExchangeDocument& document, OperationMode mode) {
    config::AppState& state = document.state;
    switch (mode) {
    case radiolink::ModeRead:
        // The data just read become an untitled document named new.dat, and SnapshotToSaved then
        // takes them as the saved state.
        state.IsNewFile = -1;
        state.CurFileName = QStringLiteral("new.dat");
        config::SnapshotToSaved(state);
        // The grid is redrawn after the snapshot so it shows the data just read.
        document.mainWindow.ReShowListByData();
        Say(document, KeyReadDone);
        break;
    case radiolink::ModeWrite:
        Say(document, KeyWriteDone);
        break;
    case radiolink::ModeInfo:
        // showEmbeddedInfo may be empty; then a finished information read ends without a window.
        if (document.showEmbeddedInfo)
            document.showEmbeddedInfo();
        break;
    default:
        break;
    }
}

}  // namespace

bool RefusedWhileExchange(bool exchangeRunning, platform::Prompts& prompts, int16_t langIndex) {
    if (!exchangeRunning)
        return false;
    prompts.messageBox(config::MsgExchangeRunning.text(langIndex), config::kAppTitle.toString(),
                       platform::Buttons::Ok, platform::Icon::Exclamation);
    return true;
}

bool RadioCommands::Open(OperationMode mode) {
    // The port and the link state belong to the exchange under way.
    if (RefusedWhileExchange(link_.ExchangeRunning(), prompts_, state_.Language.LangIndex))
        return false;
    // The mode is set before opening so the link knows which exchange the port is for; on failure
    // it goes back to idle, leaving the link as it was before the command.
    link_.SetCommMode(mode);
    if (link_.OpenCommPort())
        return true;
    link_.SetCommMode(radiolink::ModeIdle);
    return false;
}

bool RadioCommands::Confirmed(const QString& question) {
    if (prompts_.messageBox(question, config::kAppTitle.toString(), platform::Buttons::OkCancel,
                            platform::Icon::Question) == platform::Answer::Ok)
        return true;
    // Cancel closes the port that Open has just opened, so a declined command leaves no open port
    // or mode behind.
    link_.AbandonExchange();
    return false;
}

void RadioCommands::mnuProRead_Click() {
    // Refused before the save question, which would otherwise come first.
    if (RefusedWhileExchange(link_.ExchangeRunning(), prompts_, state_.Language.LangIndex))
        return;
    // No and Cancel go on: the read confirmation still lets the user keep the data.
    if (files_.OfferSaveFirst() == FileCommands::SaveFirst::NotSaved)
        return;
    if (!Open(radiolink::ModeRead))
        return;
    if (!Confirmed(config::MsgReadConfirm.text(state_.Language.LangIndex)))
        return;
    link_.PrepareRead();
    link_.RunProgress();
}

void RadioCommands::MnuProWrite_Click() {
    if (!Open(radiolink::ModeWrite))
        return;
    if (!Confirmed(config::MsgWriteConfirm.text(state_.Language.LangIndex)))
        return;
    // PrepareWrite has already shown its own message on failure; the port opened by Open must
    // still be closed.
    if (!link_.PrepareWrite()) {
        link_.AbandonExchange();
        return;
    }
    link_.RunProgress();
}

void RadioCommands::ReadRMGDataFromRadio() {
    if (!Open(radiolink::ModeInfo))
        return;
    // Unlike read and write, there is no confirmation and no modal progress window; the end of
    // this exchange arrives later through CommitExchange.
    link_.PrepareInformationRead();
    // The main window stays usable meanwhile; the status bar tells that the read runs.
    mainWindow_.ShowStatusText(config::MsgInfoReadRunning.text(state_.Language.LangIndex));
    link_.StartProgramSession();
}

void CommitExchange(const ExchangeDocument& document, const radiolink::ExchangeReport& report) {
    // The status text set by ReadRMGDataFromRadio is cleared for every outcome of an information
    // read, before any message appears.
    if (report.mode == radiolink::ModeInfo)
        document.mainWindow.ShowStatusText({});
    switch (report.outcome) {
    case ExchangeOutcome::Done:
        CommitFinished(document, report.mode);
        break;
    case ExchangeOutcome::Failed:
    case ExchangeOutcome::Cancelled:
        SayFailed(document, report.mode);
        break;
    case ExchangeOutcome::HandedOver: {
        const config::AppState& state = document.state;
        // The port is closed already; when nothing could be started this program goes on.
        if (config::RunOlderProgram(state.Versions, state.Language, document.prompts,
                                    document.processes, document.comm.RadioVersion) !=
            config::HandOver::Started)
            SayFailed(document, report.mode);
        break;
    }
    }
}

}  // namespace shell
