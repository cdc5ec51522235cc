/*
 * Runs one exchange with the radio as a step machine on session_.CommState: each step sends one
 * frame through send(), which clears the port, sets the reply threshold and echo offset and starts
 * the reply timer, then returns. MSComm1_OnComm advances a step only on the answer that step
 * expects, and WaitTimer_Timer spends that step's tries when the line stays silent. A command
 * calls OpenCommPort, then PrepareRead or PrepareWrite, then StartProgramSession, after which the
 * exchange goes Opening, Ident, PassWord, Blocks and Finish, with Restart when the link must be
 * opened again. Try counters live in the shared LinkSession and are refilled by ResetRetries.
 * EndSession closes the window and port, decodes a finished read and reports the outcome.
 */
#include "link/comm_engine.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "config/version_table.h"
#include "link/codec_context.h"
#include "link/embedded_info.h"
#include "link/frames.h"
#include "link/identification.h"
#include "link/image_codec.h"
#include "link/memory_map.h"
#include "link/port_failure_text.h"
#include "link/reply_timer.h"
#include "platform/numbers.h"
#include "platform/port_catalogue.h"
#include "platform/prompts.h"
#include "platform/serial_port.h"

namespace radiolink {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Message keys of the exchange.
enum MessageKey : int {
    KeyPortError = 2002,
    KeyNoAnswer = 2003,
};

// Compared with the identified radio's model code and version in CheckRadioIdent.
const QString kThisModel = QLatin1String(config::kProgramModelCode);
const QString kThisVersion = QLatin1String(config::kProgramVersion);
// An information read ends with the information area's last block.
constexpr int kInfoLastBlock = map::kInfoLast + 1 - kBlockSize;
// Every third 0A for the same block counts as one failed try.
constexpr int kResendsPerTry = 3;

}  // namespace

// Both hand-overs point back into this engine, so the destructor clears them before the engine
// goes away.
CommEngine::CommEngine(config::AppState& state, CommData& comm, LinkSession& session,
                       LinkServices services)
    : state_(state), comm_(comm), session_(session), io_(std::move(services)) {
    io_.port.setReceiveHandler([this](const QByteArray& bytes) { MSComm1_OnComm(bytes); });
    io_.timer.setTickHandler([this] { WaitTimer_Timer(); });
}

CommEngine::~CommEngine() {
    io_.port.setReceiveHandler({});
    io_.timer.setTickHandler({});
}

QString CommEngine::text(int key) const { return config::Lang(state_.Language, key); }

// The timer stays stopped after the box closes, so each caller must send a frame or end the
// exchange itself.
Answer CommEngine::ask(const QString& message, Buttons buttons, Icon icon) {
    // Nothing is outstanding while a box is open, and nothing that arrives counts.
    io_.timer.stop();
    session_.CommModalOpen = true;
    const Answer answer = io_.prompts.messageBox(message, config::kAppTitle.toString(), buttons, icon);
    session_.CommModalOpen = false;
    return answer;
}

void CommEngine::say(const QString& message, Icon icon) { ask(message, Buttons::Ok, icon); }

// Clears the pointer only when it is the attached view, so a window that detaches late cannot drop
// a newer one.
void CommEngine::detachProgress(ProgressView* view) {
    if (progress_ == view)
        progress_ = nullptr;
}

// ---- Opening ---------------------------------------------------------------------------

bool CommEngine::openPort(int port, int handshaking, int stopBits) {
    // Closing first lets a retry reopen the port with different settings; an unknown port number
    // gives PortFailureText an empty failure.
    io_.port.close();
    const std::optional<QString> device = platform::DevicePathOf(io_.ports, port);
    if (!device) {
        portTrouble_ = PortFailureText({}, port, state_.Language.LangIndex);
        return false;
    }
    if (!io_.port.open(*device, platform::LineSettingsText(stopBits), handshaking)) {
        portTrouble_ = PortFailureText(io_.port.failure(), port, state_.Language.LangIndex);
        return false;
    }
    // A threshold of 1 holds only until send sets the frame's own threshold.
    io_.port.setReceiveThreshold(1);
    return true;
}

void CommEngine::sayPortError() {
    say(text(KeyPortError) + QStringLiteral("\r\n") + portTrouble_, Icon::None);
}

// Read covers the information area through the last block, write starts at the write area, and
// information reads stop at the information area's end.
bool CommEngine::OpenCommPort() {
    LinkSession& s = session_;
    switch (s.CommMode) {
    case ModeRead:
        s.CommEndAddress = map::kLastBlock;
        s.CommStartAddress = map::kInfoFirst;
        break;
    case ModeWrite:
        s.CommEndAddress = map::kLastBlock;
        s.CommStartAddress = map::kWriteFirst;
        break;
    case ModeInfo:
        s.CommEndAddress = map::kInfoLast;
        s.CommStartAddress = map::kInfoFirst;
        break;
    default:
        return false;
    }
    // The first block step moves on to the start address.
    s.CommBlockAddress = s.CommStartAddress - blockLength();
    s.CommCancel = 0;
    io_.timer.stop();
    s.CommState = StepIdle;
    s.CommResumeBlock = false;
    // Must follow the address and mode setup above, because the number of per-block try counters
    // is computed from CommStartAddress and CommMode.
    ResetRetries();
    if (!openPort(s.Port.CommPortNo, s.Port.CommHandshaking, s.Port.CommStopBits)) {
        sayPortError();
        return false;
    }
    s.CommLastPercent = 0;
    return true;
}

void CommEngine::AbandonExchange() {
    io_.timer.stop();
    io_.port.close();
    session_.CommState = StepIdle;
    session_.CommMode = ModeIdle;
}

void CommEngine::PrepareRead() {
    InitCommData(comm_.Image);
    InitTransferPlan(session_.Plan, 0, comm_.Image);
}

bool CommEngine::PrepareWrite() {
    InitCommData(comm_.Image);
    // A refused encoding step sets the flag to 0, so the result is true only when every step of
    // SetCommDataByAll went through.
    comm_.CommDataOK = -1;
    CodecContext ctx{state_, comm_, io_.prompts, io_.text};
    SetCommDataByAll(ctx);
    InitWriteTransferPlan(session_.Plan, state_);
    return comm_.CommDataOK == -1;
}

// Refills every try counter and sizes CommBlockTries with one entry per block from the start
// address to the mode's last block.
void CommEngine::ResetRetries() {
    LinkSession& s = session_;
    s.CommTriesOpening = s.CommTriesIdent = s.CommTriesPassWord = kTries;
    const int length = blockLength();
    const int last = s.CommMode == ModeInfo ? kInfoLastBlock : map::kLastBlock;
    // With last − start equal to three block lengths this gives 4 entries; a start past the last
    // block gives none, and any block silence then fails the exchange.
    const int blocks = s.CommStartAddress <= last ? (last - s.CommStartAddress) / length + 1 : 0;
    s.CommBlockTries.assign(blocks, kTries);
    s.CommResends = 0;
}

// ---- Senders ---------------------------------------------------------------------------

bool CommEngine::send(const LinkFrame& frame) {
    // Clearing drops leftovers of earlier frames; the echo length is kept for the parsers, which
    // skip that many leading bytes of the reply.
    io_.port.clearBuffers();
    session_.CommReplyOffset = frame.echoLength();
    io_.port.setReceiveThreshold(frame.threshold);
    io_.timer.start(io_.replyTimeoutMs);
    return io_.port.write(frame.bytes);
}

// An already open port is reused; only this caller checks the result of the port write.
void CommEngine::StartProgramSession() {
    LinkSession& s = session_;
    bool ready = io_.port.isOpen() ||
                 openPort(s.Port.CommPortNo, s.Port.CommHandshaking, s.Port.CommStopBits);
    s.CommLastPercent = 0;
    s.CommState = StepOpening;
    if (ready && !send(OpeningFrame())) {
        portTrouble_ = PortFailureText(io_.port.failure(), s.Port.CommPortNo, state_.Language.LangIndex);
        ready = false;
    }
    if (!ready) {
        sayPortError();
        // The time-out still counts this try, so the tries and the port search go on.
        io_.timer.start(io_.replyTimeoutMs);
    }
}

void CommEngine::SendIdentRequest() { send(IdentRequestFrame()); }

void CommEngine::SendPassWordRequest() {
    send(ReadRequestFrame(kPassWordBlock, session_.CommReadBlockLen));
}

void CommEngine::SendReadRequest() {
    // A resumed block past the end sends the closing word instead of a request.
    if (session_.CommBlockAddress > map::kLastBlock) {
        FinishTransfer();
        return;
    }
    send(ReadRequestFrame(session_.CommBlockAddress, session_.CommReadBlockLen));
}

void CommEngine::SendWriteRequest() {
    if (session_.CommBlockAddress > map::kLastBlock) {
        FinishTransfer();
        return;
    }
    const QByteArray data = comm_.Image.block(session_.CommBlockAddress);
    send(WriteFrame(session_.CommBlockAddress,
                    std::span(reinterpret_cast<const uint8_t*>(data.constData()), data.size())));
}

// Both closing paths send the same end frame; CommState decides what its acknowledgement does:
// Finish ends as Done, Restart goes back to the opening.
void CommEngine::FinishTransfer() {
    session_.CommState = StepFinish;
    send(EndFrame());
}

void CommEngine::RestartSession() {
    session_.CommState = StepRestart;
    send(EndFrame());
}

// ---- Stepping --------------------------------------------------------------------------

void CommEngine::NextCommStep() {
    LinkSession& s = session_;
    // Stopping the timer first keeps a late tick from advancing the same step a second time.
    io_.timer.stop();
    if (endIfCancelled())
        return;
    switch (s.CommState) {
    case StepOpening:
        s.CommState = StepIdent;
        // Information reads have no progress bar reset here.
        if ((s.CommMode == ModeRead || s.CommMode == ModeWrite) && progress_)
            progress_->SetProgressValue(0);
        if (s.CommMode >= ModeRead && s.CommMode <= ModeInfo)
            SendIdentRequest();
        break;
    case StepIdent:
        s.CommState = StepPassWord;
        if (s.CommMode >= ModeRead && s.CommMode <= ModeInfo)
            SendPassWordRequest();
        break;
    case StepPassWord:
        s.CommState = StepBlocks;
        // An accepted password sends the first block request at once.
        [[fallthrough]];
    case StepBlocks:
        if (s.CommMode == ModeRead || s.CommMode == ModeInfo)
            ReadNextBlock();
        else if (s.CommMode == ModeWrite)
            WriteNextBlock();
        break;
    case StepRestart:
        s.CommState = StepOpening;
        StartProgramSession();
        break;
    case StepFinish:
        EndSession(ExchangeOutcome::Done);
        break;
    default:
        break;
    }
}

void CommEngine::ReadNextBlock() {
    LinkSession& s = session_;
    if (s.CommResumeBlock) {  // after Retry: the block that went unanswered
        s.CommResumeBlock = false;
        SendReadRequest();
        return;
    }
    s.CommBlockAddress += s.CommReadBlockLen;
    // Reaching the header's end rebuilds the plan in its second stage from the image read so far,
    // before SkipUnusedAddress consults it.
    if (s.CommBlockAddress == kHeaderEnd)
        InitTransferPlan(s.Plan, 1, comm_.Image);
    s.CommBlockAddress = SkipUnusedAddress(s.Plan, s.CommBlockAddress);
    if (s.CommBlockAddress > s.CommEndAddress) {
        FinishTransfer();
        return;
    }
    // Information reads do not move the progress bar.
    if (s.CommMode != ModeInfo)
        ProgressTick();
    send(ReadRequestFrame(s.CommBlockAddress, s.CommReadBlockLen));
}

void CommEngine::WriteNextBlock() {
    LinkSession& s = session_;
    if (s.CommResumeBlock) {
        s.CommResumeBlock = false;
        SendWriteRequest();
        return;
    }
    s.CommBlockAddress += s.CommWriteBlockLen;
    s.CommBlockAddress = SkipUnusedAddress(s.Plan, s.CommBlockAddress);
    // Each new block starts with no resend requests counted.
    s.CommResends = 0;
    ProgressTick();  // the step past the last block too, so a write ends at 100 %
    if (s.CommBlockAddress > map::kLastBlock) {
        FinishTransfer();
        return;
    }
    SendWriteRequest();
}

// The percent is done blocks × 100 / (total + 1), rounded half to even: 1 done of 39 gives 100/40
// = 2.5, shown as 2; the view is updated only when the percent changes.
void CommEngine::ProgressTick() {
    TransferPlan& plan = session_.Plan;
    ++plan.CommDoneBlocks;
    const auto percent = static_cast<int16_t>(
        platform::RoundHalfEven(plan.CommDoneBlocks * 100.0 / (plan.CommTotalBlocks + 1)));
    if (percent == session_.CommLastPercent)
        return;
    session_.CommLastPercent = percent;
    if (progress_)
        progress_->SetProgressValue(percent);
}

int CommEngine::blockLength() const {
    return session_.CommMode == ModeWrite ? session_.CommWriteBlockLen : session_.CommReadBlockLen;
}

// The offset from the start address in blocks: an address three block lengths past the start gives
// index 3.
int CommEngine::blockIndex() const {
    const LinkSession& s = session_;
    return static_cast<int>(platform::RoundHalfEven(
        static_cast<double>(s.CommBlockAddress - s.CommStartAddress) / blockLength()));
}

// ---- Answers ---------------------------------------------------------------------------

void CommEngine::MSComm1_OnComm(const QByteArray& bytes) {
    LinkSession& s = session_;
    // Bytes arriving while a box is open or with no exchange running are ignored.
    if (s.CommModalOpen || s.CommMode == ModeIdle)
        return;
    const int echo = s.CommReplyOffset;
    // Each answer advances only the step it answers.
    if (s.CommMode == ModeSearch) {
        // In the search only the opening acknowledgement and a parsed identification count.
        if ((s.CommState == StepOpening && IsLinkAck(bytes, echo)) ||
            (s.CommState == StepIdent && ParseRadioIdent(bytes, echo, state_, s.Ident, comm_)))
            OnSearchReply();
        return;
    }
    const bool writingBlocks = s.CommMode == ModeWrite && s.CommState == StepBlocks;
    const bool ending = s.CommState == StepRestart || s.CommState == StepFinish;
    // A plain acknowledgement counts only for a written block or the closing word.
    if ((writingBlocks || ending) && IsAck(bytes, echo)) {
        NextCommStep();
    } else if (writingBlocks && IsResendRequest(bytes, echo)) {
        onResendRequest();
    } else if (s.CommState == StepOpening && IsLinkAck(bytes, echo)) {
        NextCommStep();
    } else if (s.CommState == StepIdent && ParseRadioIdent(bytes, echo, state_, s.Ident, comm_)) {
        // CheckRadioIdent either ends the exchange with its outcome or lets it go on to the
        // password.
        if (const std::optional<ExchangeOutcome> refused = CheckRadioIdent())
            EndSession(*refused);
        else
            NextCommStep();
    } else if (s.CommState == StepPassWord && IsPassWordReplyFrame(bytes, echo)) {
        onPassWordBlock(bytes);
    } else if (s.CommState == StepBlocks && s.CommMode != ModeWrite &&
               IsReadReply(bytes, echo, s.CommBlockAddress, s.CommReadBlockLen)) {
        StoreReadBlock(bytes, echo, comm_.Image, s.CommBlockAddress, s.CommReadBlockLen);
        NextCommStep();
    }
    // Anything else is dropped; the reply timer keeps running.
}

void CommEngine::onResendRequest() {
    LinkSession& s = session_;
    io_.timer.stop();
    // With three resends a try, the 3rd, 6th, … resend request for one block costs that block a
    // try; other requests resend at once.
    if (++s.CommResends % kResendsPerTry == 0) {
        // A radio that never takes the block must not keep the exchange going forever.
        const int i = blockIndex();
        // An index outside the counters does not end the exchange; the block is simply sent again.
        if (i >= 0 && i < static_cast<int>(s.CommBlockTries.size()) && --s.CommBlockTries[i] <= 0) {
            AskAfterNoAnswer(true, false);
            return;
        }
    }
    SendWriteRequest();
}

void CommEngine::onPassWordBlock(const QByteArray& bytes) {
    LinkSession& s = session_;
    const int echo = s.CommReplyOffset;
    // A stored password that matches goes straight on; otherwise the user is asked, and
    // PassWordEntered 0 is taken as cancelling.
    if (CheckPassWord(bytes, echo, s.LastPassWord)) {
        NextCommStep();
        return;
    }
    io_.timer.stop();
    s.CommModalOpen = true;
    io_.passWordPrompt.ask(s);
    s.CommModalOpen = false;
    if (s.PassWordEntered == 0) {
        EndSession(ExchangeOutcome::Cancelled);
    } else if (CheckPassWord(bytes, echo, s.LastPassWord)) {
        // A password accepted after the prompt starts the session over from the opening with full
        // tries.
        ResetRetries();
        RestartSession();
    } else {
        // Without this the user would see only the mode's failure message.
        say(config::MsgPassWordWrong.text(state_.Language.LangIndex), Icon::Exclamation);
        EndSession(ExchangeOutcome::Failed);
    }
}

std::optional<ExchangeOutcome> CommEngine::CheckRadioIdent() {
    LinkSession& s = session_;
    io_.timer.stop();
    const QString& model = state_.ModelCode;
    const int16_t lang = state_.Language.LangIndex;
    // An exact match of model and version skips both checks below.
    if (!(model == kThisModel && comm_.RadioVersion == kThisVersion)) {
        if (!IsSameModel(kThisModel, model)) {
            say(config::MsgModelWrong.text(lang) + QStringLiteral("\r\nPC is ") +
                    config::ProgramNameOf(kThisModel) + QStringLiteral("\r\nRadio is ") +
                    config::ProgramNameOf(model),
                Icon::None);
            return ExchangeOutcome::Failed;
        }
        if (!config::IsVersionPair(state_.Versions, kThisVersion, comm_.RadioVersion)) {
            // Yes hands the radio to the older program version, which the caller starts.
            const QString question =
                config::VersionMessage(state_.Language, kThisVersion, comm_.RadioVersion, 0);
            return ask(question, Buttons::YesNo, Icon::None) == Answer::Yes
                       ? ExchangeOutcome::HandedOver
                       : ExchangeOutcome::Cancelled;
        }
    }
    // Band, killed and stunned checks apply only to writes, in that order.
    if (s.CommMode == ModeWrite) {
        if (comm_.RadioBand != state_.CurBand) {
            say(config::MsgBandWrong.text(lang), Icon::Exclamation);
            return ExchangeOutcome::Failed;
        }
        if (state_.RadioKilled != 0) {
            say(config::MsgRadioKilled.text(lang), Icon::None);
            return ExchangeOutcome::Failed;
        }
        if (state_.RadioStunned != 0) {
            say(config::MsgRadioStunned.text(lang), Icon::None);
            return ExchangeOutcome::Failed;
        }
    }
    return std::nullopt;
}

// ---- Silence ---------------------------------------------------------------------------

void CommEngine::WaitTimer_Timer() {
    LinkSession& s = session_;
    io_.timer.stop();
    if (endIfCancelled())
        return;
    if (s.CommMode == ModeSearch) {
        searchTick();
        return;
    }
    switch (s.CommState) {
    case StepOpening:
        // The pre-decrement makes the last try's silence the one that gives up, so each step is
        // sent kTries times in all.
        if (--s.CommTriesOpening > 0)
            StartProgramSession();
        else
            onTriesUsed();
        break;
    case StepIdent:
        if (--s.CommTriesIdent > 0)
            SendIdentRequest();
        else
            onTriesUsed();
        break;
    case StepPassWord:
        if (--s.CommTriesPassWord > 0)
            SendPassWordRequest();
        else if (s.CommMode == ModeInfo)
            EndSession(ExchangeOutcome::Failed);
        else
            AskAfterNoAnswer(false, false);
        break;
    case StepBlocks: {
        const int i = blockIndex();
        // A block address outside the counted range ends the exchange as failed.
        if (i < 0 || i >= static_cast<int>(s.CommBlockTries.size())) {
            EndSession(ExchangeOutcome::Failed);
        } else if (--s.CommBlockTries[i] > 0) {
            if (s.CommMode == ModeWrite)
                SendWriteRequest();
            else
                SendReadRequest();
        } else if (s.CommMode == ModeInfo) {
            EndSession(ExchangeOutcome::Failed);
        } else {
            AskAfterNoAnswer(true, false);
        }
        break;
    }
    case StepRestart:
        // Silence after a restart asks without refilling any try counters.
        AskAfterNoAnswer(false, true);
        break;
    case StepFinish:
        // An unanswered closing word does not spoil a finished transfer.
        EndSession(ExchangeOutcome::Done);
        break;
    default:
        break;
    }
}

// Cancel only sets the flag; the next answer or tick that calls this ends the exchange, and the
// flag is cleared so the next exchange starts clean.
bool CommEngine::endIfCancelled() {
    if (session_.CommCancel == 0)
        return false;
    session_.CommCancel = 0;
    EndSession(ExchangeOutcome::Cancelled);
    return true;
}

// Information reads fail instead of falling into the port search.
void CommEngine::onTriesUsed() {
    if (session_.CommMode == ModeInfo)
        EndSession(ExchangeOutcome::Failed);
    else
        StartCommSearch();
}

void CommEngine::AskAfterNoAnswer(bool fromBlock, bool restartOnly) {
    if (ask(text(KeyNoAnswer), Buttons::RetryCancel, Icon::None) != Answer::Retry) {
        EndSession(ExchangeOutcome::Cancelled);
        return;
    }
    // restartOnly keeps the spent counters; fromBlock makes the step after the password resend the
    // unanswered block instead of moving past it.
    if (!restartOnly) {
        ResetRetries();
        if (fromBlock)
            session_.CommResumeBlock = true;
    }
    RestartSession();
}

// ---- The end ---------------------------------------------------------------------------

void CommEngine::EndSession(ExchangeOutcome outcome) {
    LinkSession& s = session_;
    // The pointer is cleared before unload, so a detachProgress call made during unload finds
    // nothing to clear.
    if (ProgressView* view = std::exchange(progress_, nullptr))
        view->unload();
    io_.timer.stop();
    io_.port.close();

    // During a search the saved read or write mode is reported, since CommMode then holds the
    // search mode.
    const auto mode = static_cast<OperationMode>(
        s.CommMode == ModeSearch ? s.Search.SearchSavedMode : s.CommMode);
    s.CommState = StepIdle;
    s.CommMode = ModeIdle;
    s.CommResumeBlock = false;

    // Only a finished exchange is decoded; a read takes the radio band before decoding the rest of
    // the image.
    if (outcome == ExchangeOutcome::Done) {
        if (mode == ModeRead) {
            CodecContext ctx{state_, comm_, io_.prompts, io_.text};
            TakeRadioBand(ctx);
            GetCommDataByAll(ctx);
        } else if (mode == ModeInfo) {
            GetRadioInfoByCommData(comm_.Info, comm_.Image);
        }
    }
    // The report is sent only when the caller set a handler.
    if (io_.exchangeEnded)
        io_.exchangeEnded({mode, outcome});
}

}  // namespace radiolink
