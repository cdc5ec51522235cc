// The search for working port settings: when a read or write gets no answer to its
// opening word or identification request, every listed port is tried with handshaking
// 0 to 3 under 1 and then 2 stop bits until the radio identifies itself.
#include "config/app_state.h"
#include "config/code_text.h"
#include "link/comm_engine.h"
#include "link/comm_settings.h"
#include "link/frames.h"
#include "link/reply_timer.h"
#include "platform/port_catalogue.h"
#include "platform/serial_port.h"
#include "platform/system_facts.h"

namespace radiolink {
namespace {

// Indexed by the language choice in StartCommSearch: 1 for English, 2 for Chinese; entry 0 is
// never chosen.
const char16_t* const kSearchText[] = {
    u"",
    u"Search for communication setting,please wait for a few minutes...",
    u"正在匹配串口配置，可能需要几分钟，请等待。。。",
};

}  // namespace

void CommEngine::SaveCommSettings() {
    radiolink::SaveCommSettings(state_.Language.ProgramDir, session_.Port);
}

bool CommEngine::TryOpenPort(int port, int handshaking, int stopBits) {
    return openPort(port, handshaking, stopBits);
}

// Switches the session into search mode and keeps the mode and progress caption, which
// EndCommSearch or a successful OnSearchReply put back. It then tries the first listed port with
// handshaking 0 and 1 stop bit.
void CommEngine::StartCommSearch() {
    LinkSession& s = session_;
    PortSearch& search = s.Search;
    search.SearchSavedMode = s.CommMode;
    s.CommMode = ModeSearch;
    // 0 means no setting has answered yet; IsSearchModel sets -1 at the first answer from another
    // model.
    search.SearchFound = 0;
    if (progress_) {
        search.savedCaption = progress_->caption();
        const int16_t lang = state_.Language.LangIndex == config::kLangChinese ? 2 : 1;
        progress_->setCaption(QString::fromUtf16(kSearchText[lang]));
        progress_->setCancelVisible(true);
    }
    io_.port.close();
    search.ports = platform::ComPortRule(io_.facts.osVersion()).searchedPorts(io_.ports);
    if (search.ports.empty()) {
        // Nothing to try: the operation fails at once instead of waiting for nothing.
        EndCommSearch();
        return;
    }
    search.position = 0;
    search.port = search.ports.front();
    search.handshaking = 0;
    search.stopBits = 1;
    NextSearchSetting(false);
}

// Trials run in this order: handshaking 0 to 3 fastest, then stop bits 1 to 2, then the next port.
// For example, handshaking 3 with 2 stop bits on the last port ends the search. With advance
// false, the current setting is tried as it stands.
void CommEngine::NextSearchSetting(bool advance) {
    PortSearch& search = session_.Search;
    const int count = static_cast<int>(search.ports.size());
    if (advance) {
        if (++search.handshaking > 3) {
            search.handshaking = 0;
            ++search.stopBits;
        }
        if (search.stopBits > 2) {
            search.stopBits = 1;
            if (++search.position >= count) {
                EndCommSearch();
                return;
            }
            search.port = search.ports[search.position];
        }
    }
    if (search.position >= count) {
        EndCommSearch();
        return;
    }
    bool ok = TryOpenPort(search.port, search.handshaking, search.stopBits);
    // A port that cannot be opened is left at once, without its other settings.
    while (!ok && search.position + 1 < count) {
        search.port = search.ports[++search.position];
        search.handshaking = 0;
        search.stopBits = 1;
        ok = TryOpenPort(search.port, search.handshaking, search.stopBits);
    }
    // If neither this port nor any later one opens, the search ends at once.
    if (ok)
        StartSearchAttempt();
    else
        EndCommSearch();
}

// Each setting gets kTries sends of the opening word and, once that is answered, kTries sends of
// the identification request.
void CommEngine::StartSearchAttempt() {
    session_.CommTriesOpening = kTries;
    session_.CommTriesIdent = kTries;
    SendSearchOpening();
}

void CommEngine::SendSearchOpening() {
    session_.CommState = StepOpening;
    send(OpeningFrame());  // a failed send counts as a try when the timer runs out
}

// Runs when the reply timer passes with no answer. Each tick uses up one try of the current step,
// and the last try moves on to the next setting.
void CommEngine::searchTick() {
    LinkSession& s = session_;
    if (s.CommState == StepOpening) {
        if (--s.CommTriesOpening > 0)
            SendSearchOpening();
        else
            NextSearchSetting(true);
    } else if (s.CommState == StepIdent) {
        if (--s.CommTriesIdent > 0)
            SendIdentRequest();
        else
            NextSearchSetting(true);
    }
}

// An answer to the opening word moves on to identification. An answer to the identification either
// ends the search with this setting stored and saved, or, for another model, moves to the next
// setting.
void CommEngine::OnSearchReply() {
    LinkSession& s = session_;
    io_.timer.stop();
    if (endIfCancelled())
        return;
    if (s.CommState == StepOpening) {
        s.CommState = StepIdent;
        SendIdentRequest();
        return;
    }
    if (s.CommState != StepIdent)
        return;
    if (!IsSearchModel()) {
        NextSearchSetting(true);
        return;
    }
    const PortSearch& search = s.Search;
    s.CommMode = search.SearchSavedMode;
    s.CommState = StepOpening;
    s.Port = {search.port, search.handshaking, search.stopBits};
    SaveCommSettings();
    restoreProgressCaption();
    NextCommStep();  // the radio took the opening word: on with the identification
}

// Only model code "319KEN" counts as found. The first setting at which another model identified
// itself is kept, so EndCommSearch can fall back to it.
bool CommEngine::IsSearchModel() {
    io_.timer.stop();
    PortSearch& search = session_.Search;
    if (config::CutAtNul(state_.ModelCode) == QLatin1String("319KEN"))
        return true;
    if (search.SearchFound == 0) {
        search.SearchFound = -1;
        search.foundPort = search.port;
        search.foundHandshaking = search.handshaking;
        search.foundStopBits = search.stopBits;
    }
    return false;
}

void CommEngine::restoreProgressCaption() {
    if (!progress_)
        return;
    progress_->setCaption(session_.Search.savedCaption);
    progress_->setCancelVisible(false);
}

// If no setting got as far as an identification answer, the exchange fails. Otherwise the
// remembered setting of another model is stored, saved and reopened, and a program session starts
// on it.
void CommEngine::EndCommSearch() {
    LinkSession& s = session_;
    const PortSearch& search = s.Search;
    s.CommMode = search.SearchSavedMode;
    restoreProgressCaption();
    if (search.SearchFound == 0) {
        EndSession(ExchangeOutcome::Failed);
        return;
    }
    s.Port = {search.foundPort, search.foundHandshaking, search.foundStopBits};
    s.CommState = StepOpening;
    SaveCommSettings();
    if (TryOpenPort(s.Port.CommPortNo, s.Port.CommHandshaking, s.Port.CommStopBits))
        StartProgramSession();
    else
        EndSession(ExchangeOutcome::Failed);
}

}  // namespace radiolink
