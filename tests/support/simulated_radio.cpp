/*
 * Plays the radio end of the line: receive collects the program's bytes in pending_, cuts complete
 * frames off its front, answers each from the session state and memory, and returns the echo and
 * the answers as chunks. Scripted fault rules are consumed per matching frame and alter or
 * suppress its answer. Every complete frame and its final answer go into the transcript, which
 * count and addresses read.
 */
#include "support/simulated_radio.h"

#include <algorithm>

namespace testing_support {
namespace {

constexpr char kProgram[] = "PROGRAM";
constexpr char kFactory[] = "FACTORY";  // the dealer tool's factory-mode word
constexpr char kEnd[] = "END";

uint8_t byteAt(const QByteArray& b, qsizetype i) { return static_cast<uint8_t>(b[i]); }

// The radio's own sum over address, length and data (its bytes 1 .. L-3).
void setSum(QByteArray& frame) {
    // Sums bytes 1 to size-3 into byte size-2; for a 6-byte frame that is bytes 1 to 3, stored at
    // index 4, modulo 256.
    unsigned sum = 0;
    for (qsizetype i = 1; i + 2 < frame.size(); ++i)
        sum += byteAt(frame, i);
    frame[frame.size() - 2] = static_cast<char>(sum & 0xFF);
}

bool sumOk(const QByteArray& frame) {
    // Recomputes the sum on a copy, so a frame passes only when its stored sum byte equals the
    // computed one.
    QByteArray copy = frame;
    setSum(copy);
    return copy == frame;
}

// 0 while `buffer` may still grow into `word`, its length once it holds it, -1 otherwise.
int matchWord(const QByteArray& buffer, const char* word) {
    // With the word PROGRAM: buffer PRO gives 0 (wait), PROX gives -1, and PROGRAMX gives 7,
    // leaving X pending for the next frame.
    const QByteArray w(word);
    if (buffer.size() < w.size())
        return w.startsWith(buffer) ? 0 : -1;
    return buffer.startsWith(w) ? static_cast<int>(w.size()) : -1;
}

}  // namespace

// 0x8000 bytes, all 0xFF until written.
SimulatedRadio::SimulatedRadio() : memory(0x8000, 0xFF) {}

bool SimulatedRadio::hears(int handshaking, int stopBits) const {
    return !hearsOnlyAt || (*hearsOnlyAt == std::pair<int, int>{handshaking, stopBits});
}

void SimulatedRadio::setPassword(const QByteArray& password) {
    // Longer passwords are cut at 4 characters, shorter ones padded with 0x00.
    for (int i = 0; i < 4; ++i)
        memory[0x6C + i] = i < password.size() ? static_cast<uint8_t>(password[i]) : 0x00;
}

QByteArray SimulatedRadio::identRecord() const {
    // A fixed 16-byte record: 1 + 7 model + 1 band + 4 version + 1 + 1 + 1; model and version are
    // cut or padded with zeros.
    QByteArray r;
    r.append('I');
    r.append(model.left(7).leftJustified(7, '\0'));
    r.append(static_cast<char>(band));
    r.append(version.left(4).leftJustified(4, '\0'));
    r.append(static_cast<char>(features));
    r.append(static_cast<char>(status));
    r.append('\x06');
    return r;
}

int SimulatedRadio::frameLength() const {
    switch (byteAt(pending_, 0)) {
    case 'P':
        return matchWord(pending_, kProgram);
    case 'F':
        return matchWord(pending_, kFactory);
    case 'E':
        return matchWord(pending_, kEnd);
    case 0x02:
        return 1;
    case 'R':
        // A read request is always 4 bytes: kind, two address bytes, length.
        return pending_.size() >= 4 ? 4 : 0;
    case 'W': {
        if (pending_.size() < 4)
            return 0;
        // Header of 4, data of byte 3's count, then sum and terminator: a 16-byte block makes 22.
        const int total = byteAt(pending_, 3) + 6;
        return pending_.size() >= total ? total : 0;
    }
    default:
        return -1;
    }
}

std::optional<FaultRule> SimulatedRadio::takeFault(FrameKind kind, int address) {
    for (FaultRule& rule : faults_) {
        // Address -1 in a rule matches any frame, including non-block frames whose address is -1.
        if (rule.kind != kind || rule.times <= 0 || (rule.address >= 0 && rule.address != address))
            continue;
        // Decremented in place, so a rule spoils only its first times matching frames.
        --rule.times;
        return rule;
    }
    return std::nullopt;
}

QByteArray SimulatedRadio::readAnswer(int address, int length) const {
    QByteArray a;
    a.append('W');
    a.append(static_cast<char>(address >> 8));
    a.append(static_cast<char>(address & 0xFF));
    a.append(static_cast<char>(length));
    for (int i = 0; i < length; ++i)
        a.append(static_cast<char>(address + i < 0x8000 ? memory[address + i] : 0xFF));
    // Placeholder at size-2 that setSum overwrites with the sum.
    a.append('\0');
    a.append('\x06');
    setSum(a);
    return a;
}

std::vector<LineChunk> SimulatedRadio::receive(const QByteArray& bytes, bool heard) {
    // Once unplugged, nothing returns, not even the echo.
    if (unplugged_)
        return {};
    std::vector<LineChunk> out;
    if (cableEcho)
        out.push_back({bytes, 0, true});
    if (!heard)
        return out;

    // pending_ persists across calls, so a frame split over several writes is joined.
    pending_.append(bytes);
    while (!pending_.isEmpty()) {
        const int length = frameLength();
        // Incomplete frame: wait for more bytes.
        if (length == 0)
            break;
        if (length < 0) {  // noise: the radio waits for the start of a frame
            pending_.remove(0, 1);
            continue;
        }
        const QByteArray frame = pending_.left(length);
        pending_.remove(0, length);

        TranscriptEntry entry{FrameKind::Unknown, -1, frame, {}};
        switch (byteAt(frame, 0)) {
        case 'P': entry.kind = FrameKind::Opening; break;
        case 'F': entry.kind = FrameKind::FactoryOpening; break;
        case 'E': entry.kind = FrameKind::End; break;
        case 0x02: entry.kind = FrameKind::Ident; break;
        case 'R': entry.kind = FrameKind::Read; break;
        case 'W': entry.kind = FrameKind::Write; break;
        }
        if (entry.kind == FrameKind::Read || entry.kind == FrameKind::Write)
            entry.address = byteAt(frame, 1) * 256 + byteAt(frame, 2);

        // The frame that trips the unplug is recorded without answer, and the echo already queued
        // in out is discarded.
        if (entry.address >= 0 && unplugAt_ >= 0 && entry.address >= unplugAt_) {
            unplugged_ = true;
            transcript_.push_back(entry);
            return {};  // the cable is out: not even the echo comes back
        }

        const std::optional<FaultRule> fault = takeFault(entry.kind, entry.address);
        int delay = 0;
        // NoAnswer and Resend skip answerTo, so a write is not stored and the session stays
        // unchanged, except that an unanswered End still leaves programming mode.
        if (!fault || (fault->fault != Fault::NoAnswer && fault->fault != Fault::Resend))
            entry.answer = answerTo(frame, entry);
        else if (fault->fault == Fault::Resend)
            entry.answer = QByteArray(1, '\x0A');
        else if (entry.kind == FrameKind::End)
            session_ = Session::None;  // it leaves programming mode, unacknowledged

        // Faults alter only an answer that exists; a frame the radio ignores stays unanswered.
        if (fault && !entry.answer.isEmpty()) {
            QByteArray& a = entry.answer;
            switch (fault->fault) {
            case Fault::Late: delay = fault->delayMs; break;
            case Fault::WrongSum:
                if (a.size() >= 2)
                    a[a.size() - 2] = static_cast<char>(byteAt(a, a.size() - 2) ^ 0x5A);
                break;
            case Fault::WrongAddress:
                if (a.size() >= 22) {
                    // Moves the address 16 further, wrapping at 0xFFFF, and re-sums; the size
                    // check limits this to answers carrying at least 16 data bytes.
                    const int next = (byteAt(a, 1) * 256 + byteAt(a, 2) + 16) & 0xFFFF;
                    a[1] = static_cast<char>(next >> 8);
                    a[2] = static_cast<char>(next & 0xFF);
                    setSum(a);
                }
                break;
            case Fault::WrongLength:
                if (a.size() >= 22) {
                    a[3] = static_cast<char>(byteAt(a, 3) - 1);
                    setSum(a);
                }
                break;
            case Fault::ExtraByte: a.append('\x06'); break;
            case Fault::MissingByte: a.chop(1); break;
            case Fault::Garbage:
                for (qsizetype i = 0; i < a.size(); ++i)
                    a[i] = static_cast<char>(0x55 ^ (i * 7));
                break;
            case Fault::NoAnswer:
            case Fault::Resend: break;
            }
        }
        if (!entry.answer.isEmpty()) {
            out.push_back({entry.answer, delay, false});
            // Counted after faults, so extra or missing bytes change the total.
            answerBytes_ += entry.answer.size();
        }
        transcript_.push_back(std::move(entry));
    }
    return out;
}

QByteArray SimulatedRadio::answerTo(const QByteArray& frame, TranscriptEntry& entry) {
    const QByteArray ack(1, '\x06');
    switch (entry.kind) {
    case FrameKind::Opening:
        session_ = Session::Program;
        return QByteArray("WM\x06");
    case FrameKind::FactoryOpening:
        session_ = Session::Factory;
        return QByteArray("WM\x06");
    case FrameKind::Ident:
        // Identification is answered only in a Program session, not in a Factory one.
        return session_ == Session::Program ? identRecord() : QByteArray();
    case FrameKind::Read:
        return session_ != Session::None ? readAnswer(entry.address, byteAt(frame, 3))
                                         : QByteArray();
    case FrameKind::Write: {
        if (session_ == Session::None)
            return QByteArray();
        // A write is stored only with a correct sum and 0x06 as its last byte.
        if (!sumOk(frame) || byteAt(frame, frame.size() - 1) != 0x06)
            return QByteArray(1, '\x0A');
        const int n = byteAt(frame, 3);
        // Bytes beyond the memory's end are dropped.
        for (int i = 0; i < n && entry.address + i < 0x8000; ++i)
            memory[entry.address + i] = byteAt(frame, 4 + i);
        return ack;
    }
    case FrameKind::End:
        // End outside a session gets no answer.
        if (session_ == Session::None)
            return QByteArray();
        session_ = Session::None;
        return ack;
    case FrameKind::Unknown:
        break;
    }
    return QByteArray();
}

int SimulatedRadio::count(FrameKind kind) const {
    // Counts over the transcript since the last clearTranscript.
    return static_cast<int>(std::count_if(transcript_.begin(), transcript_.end(),
                                          [kind](const TranscriptEntry& e) { return e.kind == kind; }));
}

std::vector<int> SimulatedRadio::addresses(FrameKind kind) const {
    std::vector<int> result;
    for (const TranscriptEntry& e : transcript_)
        if (e.kind == kind)
            result.push_back(e.address);
    return result;
}

}  // namespace testing_support
