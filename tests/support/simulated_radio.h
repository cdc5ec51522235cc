#pragma once
// The radio's side of the programming protocol, with the cable's echo, for link tests.
// It takes the bytes the program sends and returns what comes back on the line: the
// echo of those bytes at once and, once a frame is complete, the radio's answer.
// Faults can be scripted per frame; every complete frame goes into a transcript.
// The transports are SimulatedPort (in-process, virtual clock) and PtyRadio (a real
// pseudo-terminal, optionally paced at 9600 baud).
#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace testing_support {

enum class FrameKind { Opening, FactoryOpening, Ident, Read, Write, End, Unknown };

enum class Fault {
    NoAnswer,     // the frame is heard, nothing is answered
    Late,         // the answer comes delayMs after the frame
    WrongSum,     // read answer with a wrong sum
    WrongAddress, // read answer for the next block (its sum right)
    WrongLength,  // read answer whose length byte is not the block length (its sum right)
    ExtraByte,    // one byte too many behind the answer
    MissingByte,  // the answer's last byte missing
    Garbage,      // the answer's bytes replaced by noise
    Resend,       // answered with 0A instead (a write frame is not stored)
};

struct FaultRule {
    FrameKind kind;
    Fault fault;
    int address = -1;  // block frames: only this address; -1 any
    int times = 1;     // how many matching frames it spoils
    int delayMs = 0;   // Late
};

// A piece of the line's traffic back to the program, delayMs after the bytes came in.
struct LineChunk {
    QByteArray bytes;
    int delayMs = 0;
    bool echo = false;
};

struct TranscriptEntry {
    FrameKind kind;
    int address = -1;  // read and write frames
    QByteArray frame;
    QByteArray answer;  // empty when nothing was answered
};

class SimulatedRadio {
public:
    SimulatedRadio();

    // The radio's 32 KB memory; the password sits at 0x006C-0x006F.
    std::vector<uint8_t> memory;
    // The identification record's fields.
    QByteArray model = "WM319KE";
    uint8_t band = 0;
    QByteArray version = "V200";
    uint8_t features = 0;
    uint8_t status = 0;  // bit 0 killed, bit 1 stunned
    bool cableEcho = true;
    // Line settings at which the radio hears the program (handshaking, stop bits);
    // unset: any. At other settings only the echo comes back.
    std::optional<std::pair<int, int>> hearsOnlyAt;

    void addFault(const FaultRule& rule) { faults_.push_back(rule); }
    // From the first block frame at or above `address` on: no echo, no answer.
    void unplugFrom(int address) { unplugAt_ = address; }
    bool unplugged() const { return unplugged_; }

    // The bytes the program sent; `heard` false when the line settings do not match
    // (only the echo returns).
    std::vector<LineChunk> receive(const QByteArray& bytes, bool heard = true);
    bool hears(int handshaking, int stopBits) const;

    const std::vector<TranscriptEntry>& transcript() const { return transcript_; }
    void clearTranscript() { transcript_.clear(); }
    int count(FrameKind kind) const;
    std::vector<int> addresses(FrameKind kind) const;
    // Bytes of the radio's answers, echo not counted.
    int64_t answerBytes() const { return answerBytes_; }

    // Radio address 0x006C-0x006F: up to 4 characters, the rest 0x00.
    void setPassword(const QByteArray& password);

    // The identification record the radio sends.
    QByteArray identRecord() const;

private:
    enum class Session { None, Program, Factory };
    // Length of the frame at the start of the buffer: >0 complete, 0 incomplete,
    // -1 the first byte starts no frame.
    int frameLength() const;
    QByteArray answerTo(const QByteArray& frame, TranscriptEntry& entry);
    QByteArray readAnswer(int address, int length) const;
    std::optional<FaultRule> takeFault(FrameKind kind, int address);

    QByteArray pending_;
    Session session_ = Session::None;
    std::vector<FaultRule> faults_;
    std::vector<TranscriptEntry> transcript_;
    int unplugAt_ = -1;
    bool unplugged_ = false;
    int64_t answerBytes_ = 0;
};

}  // namespace testing_support
