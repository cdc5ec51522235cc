#pragma once
// The frames of the programming protocol and the tests that recognise the radio's
// answers. The cable echoes every byte sent, so an answer always stands behind a copy
// of the frame just sent: every test reads it from `echo` (the length of that frame)
// onward and never compares the echoed bytes.
#include "link/radio_image.h"

#include <QByteArray>
#include <cstdint>
#include <span>

namespace radiolink {

inline constexpr int kPassWordBlock = 0x0060;
inline constexpr uint8_t kAck = 0x06;
inline constexpr uint8_t kResend = 0x0A;

// Opening words: "PROGRAM" opens a programming exchange; the dealer tool opens its
// factory-mode exchange with a seven-letter word of its own.
inline constexpr char kProgramWord[] = "PROGRAM";
inline constexpr char kFactoryWord[] = "FACTORY";
inline constexpr char kEndWord[] = "END";

// A frame to send, with the receive threshold its answer needs (echo included).
struct LinkFrame {
    QByteArray bytes;
    int threshold = 1;
    int echoLength() const { return static_cast<int>(bytes.size()); }
};

LinkFrame OpeningFrame();                       // "PROGRAM", answer "WM" 06
LinkFrame FactoryOpeningFrame();                // kFactoryWord, answer "WM" 06
LinkFrame IdentRequestFrame();                  // 02, answer the 16-byte identification
LinkFrame ReadRequestFrame(int address, int length = kBlockSize);  // 'R' hi lo n
// 'W' hi lo n, n data bytes, sum, 06.
LinkFrame WriteFrame(int address, std::span<const uint8_t> data);
LinkFrame EndFrame();                           // "END", answer 06

// Stores into the second-to-last byte the low 8 bits of the sum of the bytes from
// `first` up to the third-to-last byte.
void MakeFrameChecksum(QByteArray& frame, int first);
// True when the second-to-last byte holds that sum.
bool IsFrameChecksumOk(const QByteArray& bytes, int first);

// Answer tests; `bytes` is everything received since the frame was sent.
bool IsLinkAck(const QByteArray& bytes, int echo);        // exactly "WM" 06
bool IsAck(const QByteArray& bytes, int echo);            // exactly 06
bool IsResendRequest(const QByteArray& bytes, int echo);  // exactly 0A
// A read answer for `blockAddress` of `blockLen` bytes: 'W' hi lo n data sum 06.
bool IsReadReply(const QByteArray& bytes, int echo, int blockAddress, int blockLen);
// A read answer for the password block; the length byte is not held to the block length.
bool IsPassWordReplyFrame(const QByteArray& bytes, int echo);
// Copies the data bytes of a recognised read answer into the image at blockAddress.
void StoreReadBlock(const QByteArray& bytes, int echo, RadioImage& image, int blockAddress,
                    int blockLen);

// The identification record: 'I', 7 model characters, band, 4 version characters,
// feature bits, status, 06.
struct RadioIdentRecord {
    QByteArray model;    // up to the first 00 or FF
    int band = 0;
    QByteArray version;  // 00 and FF bytes left out
    uint8_t features = 0;
    uint8_t status = 0;
};
inline constexpr int kIdentLength = 16;
// Parses the record when the answer is exactly the 16 bytes framed by 'I' and 06.
bool ParseRadioIdentFrame(const QByteArray& bytes, int echo, RadioIdentRecord& out);

}  // namespace radiolink
