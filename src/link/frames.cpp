/*
 * Builds each outgoing frame as bytes plus the byte count to wait for, which includes the echoed
 * copy of the frame. It also checks received buffers against the answer shapes, looking only past
 * the echo. Read and write frames share a header of 'R' or 'W', a big-endian address and a length
 * byte. Checksums are the low eight bits of a byte sum, kept in the second-to-last position.
 */
#include "link/frames.h"


namespace radiolink {
namespace {

uint8_t at(const QByteArray& bytes, qsizetype i) { return static_cast<uint8_t>(bytes[i]); }

// QByteArray(text) stops before the terminating NUL, so "PROGRAM" with answerLength 3 gives
// threshold 7 + 3 = 10: the echo plus "WM" 06.
LinkFrame word(const char* text, int answerLength) {
    LinkFrame frame;
    frame.bytes = QByteArray(text);
    frame.threshold = frame.echoLength() + answerLength;
    return frame;
}

// High byte first, and only the low 16 bits are kept; 0x1234 appends 0x12 then 0x34.
void appendAddress(QByteArray& frame, int address) {
    frame.append(static_cast<char>((address >> 8) & 0xFF));
    frame.append(static_cast<char>(address & 0xFF));
}

// Sums an inclusive range and wraps modulo 256; e.g. 0xF0 + 0x20 = 0x110 gives 0x10. A range with
// first past last sums to 0.
uint8_t sumOf(const QByteArray& bytes, qsizetype first, qsizetype last) {
    unsigned sum = 0;
    for (qsizetype i = first; i <= last; ++i)
        sum += at(bytes, i);
    return static_cast<uint8_t>(sum & 0xFF);
}

// 'W' hi lo n data sum 06, `n + 6` bytes from `echo` on; the address is checked by the caller.
bool isReadAnswerShape(const QByteArray& bytes, int echo, int minLength) {
    const qsizetype count = bytes.size();
    // Callers pass 22 as the minimum: six framing bytes plus sixteen data bytes.
    if (echo < 0 || count < echo + minLength || at(bytes, echo) != 'W')
        return false;
    return true;
}

bool isReadAnswerTail(const QByteArray& bytes, int echo) {
    const qsizetype count = bytes.size();
    // The total must be echo + n + 6, with n read from the length byte; e.g. echo 4 and n 16 need
    // exactly 26 bytes. The checksum then covers the address, length and data bytes, starting at
    // echo + 1.
    if (count != echo + at(bytes, echo + 3) + 6 || at(bytes, count - 1) != kAck)
        return false;
    return IsFrameChecksumOk(bytes, echo + 1);
}

int addressOf(const QByteArray& bytes, int echo) {
    return at(bytes, echo + 1) * 256 + at(bytes, echo + 2);
}

}  // namespace

LinkFrame OpeningFrame() { return word(kProgramWord, 3); }
LinkFrame FactoryOpeningFrame() { return word(kFactoryWord, 3); }
LinkFrame IdentRequestFrame() {
    LinkFrame frame;
    // A single 0x02 byte; the threshold waits for its echo plus the 16-byte record.
    frame.bytes = QByteArray(1, '\x02');
    frame.threshold = 1 + kIdentLength;
    return frame;
}
LinkFrame EndFrame() { return word(kEndWord, 1); }

LinkFrame ReadRequestFrame(int address, int length) {
    LinkFrame frame;
    frame.bytes.append('R');
    appendAddress(frame.bytes, address);
    frame.bytes.append(static_cast<char>(length));
    // Echo of 4 header bytes, then 'W', address, n, the data, sum and 06; for 16 bytes that is 4 +
    // 16 + 6 = 26.
    frame.threshold = frame.echoLength() + length + 6;
    return frame;
}

LinkFrame WriteFrame(int address, std::span<const uint8_t> data) {
    LinkFrame frame;
    frame.bytes.append('W');
    appendAddress(frame.bytes, address);
    frame.bytes.append(static_cast<char>(data.size()));
    for (uint8_t b : data)
        frame.bytes.append(static_cast<char>(b));
    // The two trailing bytes must exist before MakeFrameChecksum runs, because it sums up to the
    // third-to-last byte and writes into the second-to-last. The last byte becomes 06 only
    // afterwards.
    frame.bytes.append('\0');  // the sum
    frame.bytes.append('\0');
    MakeFrameChecksum(frame.bytes, 1);
    frame.bytes[frame.bytes.size() - 1] = static_cast<char>(kAck);
    // The radio answers a write with a single byte, 06 or 0A, after the echo.
    frame.threshold = frame.echoLength() + 1;
    return frame;
}

void MakeFrameChecksum(QByteArray& frame, int first) {
    // Buffers shorter than two bytes are left unchanged.
    if (frame.size() < 2)
        return;
    frame[frame.size() - 2] = static_cast<char>(sumOf(frame, first, frame.size() - 3));
}

bool IsFrameChecksumOk(const QByteArray& bytes, int first) {
    if (first < 0 || bytes.size() < 2)
        return false;
    return sumOf(bytes, first, bytes.size() - 3) == at(bytes, bytes.size() - 2);
}

bool IsLinkAck(const QByteArray& bytes, int echo) {
    return echo >= 0 && bytes.size() == echo + 3 && at(bytes, echo) == 'W' &&
           at(bytes, echo + 1) == 'M' && at(bytes, echo + 2) == kAck;
}

bool IsAck(const QByteArray& bytes, int echo) {
    return echo >= 0 && bytes.size() == echo + 1 && at(bytes, echo) == kAck;
}

bool IsResendRequest(const QByteArray& bytes, int echo) {
    return echo >= 0 && bytes.size() == echo + 1 && at(bytes, echo) == kResend;
}

bool IsReadReply(const QByteArray& bytes, int echo, int blockAddress, int blockLen) {
    if (!isReadAnswerShape(bytes, echo, 22))
        return false;
    // The address and the length byte must both match the block that was requested.
    if (addressOf(bytes, echo) != blockAddress || at(bytes, echo + 3) != blockLen)
        return false;
    return isReadAnswerTail(bytes, echo);
}

bool IsPassWordReplyFrame(const QByteArray& bytes, int echo) {
    // The length byte is still held to the buffer's size inside isReadAnswerTail, just not to a
    // fixed block length.
    return isReadAnswerShape(bytes, echo, 22) && addressOf(bytes, echo) == kPassWordBlock &&
           isReadAnswerTail(bytes, echo);
}

void StoreReadBlock(const QByteArray& bytes, int echo, RadioImage& image, int blockAddress,
                    int blockLen) {
    if (echo < 0)
        return;
    // Data starts at echo + 4, after 'W', hi, lo and n. Copying stops at the end of the buffer and
    // skips addresses outside 0..kImageSize-1.
    for (int i = 0; i < blockLen && echo + 4 + i < bytes.size(); ++i)
        if (blockAddress + i >= 0 && blockAddress + i < kImageSize)
            image.set(blockAddress + i, at(bytes, echo + 4 + i));
}

bool ParseRadioIdentFrame(const QByteArray& bytes, int echo, RadioIdentRecord& out) {
    if (echo < 0 || bytes.size() != echo + kIdentLength || at(bytes, echo) != 'I' ||
        at(bytes, bytes.size() - 1) != kAck)
        return false;
    RadioIdentRecord r;
    // The model stops at its first 00 or FF. The version loop below only skips those bytes and
    // keeps reading, so a 00 in the middle drops just that byte.
    for (int k = 1; k <= 7; ++k) {
        const uint8_t c = at(bytes, echo + k);
        if (c == 0x00 || c == 0xFF)
            break;
        r.model.append(static_cast<char>(c));
    }
    r.band = at(bytes, echo + 8);
    for (int k = 9; k <= 12; ++k) {
        const uint8_t c = at(bytes, echo + k);
        if (c != 0x00 && c != 0xFF)
            r.version.append(static_cast<char>(c));
    }
    r.features = at(bytes, echo + 13);
    r.status = at(bytes, echo + 14);
    // `out` is assigned only after every check has passed, so a rejected answer leaves it
    // untouched.
    out = r;
    return true;
}

}  // namespace radiolink
