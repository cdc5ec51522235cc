#pragma once
// The transfer engine: one exchange with the radio at a time, driven only by the
// serial port's receive hand-over and the reply timer. Each step sends one frame and
// returns; the next step runs as soon as the answer is recognised, or when the timer
// finds the line silent for 300 ms. Modes: read, write, embedded-information read,
// and the search for working port settings that a read or write falls into when the
// radio does not answer its opening. The engine knows nothing of the document or the
// main window: it reports how each exchange ended and leaves the rest to its caller.
#include "link/comm_data.h"
#include "link/link_ports.h"
#include "link/link_session.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace config {
struct AppState;
}  // namespace config

namespace platform {
class PortCatalogue;
class Prompts;
class SerialPort;
class SystemFacts;
class TextCodec;
enum class Answer;
enum class Buttons;
enum class Icon;
}  // namespace platform

namespace radiolink {

class ReplyTimer;
struct LinkFrame;

struct LinkServices {
    platform::SerialPort& port;
    const platform::PortCatalogue& ports;
    ReplyTimer& timer;
    platform::Prompts& prompts;
    const platform::SystemFacts& facts;
    const platform::TextCodec& text;
    PassWordPrompt& passWordPrompt;
    // Told once at the end of every exchange that started.
    std::function<void(const ExchangeReport&)> exchangeEnded;
    // Silence after which a request counts as unanswered.
    int replyTimeoutMs = kReplyTimeoutMs;
};

class CommEngine {
public:
    CommEngine(config::AppState& state, CommData& comm, LinkSession& session,
               LinkServices services);
    ~CommEngine();
    CommEngine(const CommEngine&) = delete;
    CommEngine& operator=(const CommEngine&) = delete;

    LinkSession& session() { return session_; }
    CommData& comm() { return comm_; }

    // ---- What the read, write and information commands call -------------------------
    // Sets up the exchange for CommMode and opens the port; false after message 2002
    // (or at once, without a message, in a mode that has no exchange).
    bool OpenCommPort();
    // A command that opened the port and does not start: port closed, link idle.
    void AbandonExchange();
    // Before the progress window of a read: default image bytes, header plan.
    void PrepareRead();
    // Before a write: default image, image built from the data, write plan. False when
    // a block could not be built (its message has been shown).
    bool PrepareWrite();
    // Sends the opening word (the progress window's load, or an information read).
    void StartProgramSession();

    // ---- The progress window ---------------------------------------------------------
    void attachProgress(ProgressView* view) { progress_ = view; }
    void detachProgress(ProgressView* view);
    // The window's Cancel button: the next answer or tick ends the exchange.
    void Cancel() { session_.CommCancel = -1; }

    // ---- The port search and its settings --------------------------------------------
    // Writes comPort, Handshaking and StopBit into mysetup.ini.
    void SaveCommSettings();
    bool TryOpenPort(int port, int handshaking, int stopBits);

    // ---- Event handlers (the port's receive hand-over and the timer's tick) ----------
    void MSComm1_OnComm(const QByteArray& bytes);
    void WaitTimer_Timer();

private:
    // Steps of the exchange.
    void NextCommStep();
    void ReadNextBlock();
    void WriteNextBlock();
    void SendIdentRequest();
    void SendPassWordRequest();
    void SendReadRequest();
    void SendWriteRequest();
    void FinishTransfer();
    void RestartSession();
    void ResetRetries();
    void ProgressTick();
    // Closes the progress window and the port, goes idle, decodes what a finished read
    // brought and reports the outcome.
    void EndSession(ExchangeOutcome outcome);
    void onResendRequest();
    void onPassWordBlock(const QByteArray& bytes);
    // The checks of an identified radio: no outcome when the exchange goes on.
    std::optional<ExchangeOutcome> CheckRadioIdent();
    void AskAfterNoAnswer(bool fromBlock, bool restartOnly);
    void onTriesUsed();  // the opening or identification went unanswered
    // After the progress window's Cancel: ends the exchange as cancelled.
    bool endIfCancelled();
    int blockLength() const;  // of the current mode's blocks
    int blockIndex() const;
    // Opens the port; when it cannot, keeps the lines that say why for message 2002.
    bool openPort(int port, int handshaking, int stopBits);
    void sayPortError();
    bool send(const LinkFrame& frame);

    // The port search.
    void StartCommSearch();
    void NextSearchSetting(bool advance);
    void StartSearchAttempt();
    void SendSearchOpening();
    void OnSearchReply();
    bool IsSearchModel();
    void EndCommSearch();
    void searchTick();
    void restoreProgressCaption();

    QString text(int key) const;
    platform::Answer ask(const QString& text, platform::Buttons buttons, platform::Icon icon);
    void say(const QString& text, platform::Icon icon);

    config::AppState& state_;
    CommData& comm_;
    LinkSession& session_;
    LinkServices io_;
    ProgressView* progress_ = nullptr;
    QString portTrouble_;  // device and reason of the last port that failed
};

}  // namespace radiolink
