// Frames the program sends and the tests that recognise the radio's answers.
#include "link/frames.h"
#include "platform/serial_port.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace radiolink;

// QByteArray::fromHex skips characters that are not hex digits, so spaces may group the bytes.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// A read answer as the radio sends it: 'W' hi lo n data sum 06.
QByteArray readAnswer(int address, uint8_t fill, int length = 16) {
    QByteArray a;
    a.append('W').append(char(address >> 8)).append(char(address & 0xFF)).append(char(length));
    a.append(QByteArray(length, char(fill)));
    // The sum covers the address bytes, the length and the data, but not the leading 'W' or the
    // closing 06. For 0x0400 filled with 0x12: 4 + 0 + 16 + 16 * 0x12 = 0x134, which is stored as
    // 0x34.
    unsigned sum = (address >> 8) + (address & 0xFF) + length + length * fill;
    a.append(char(sum & 0xFF)).append('\x06');
    return a;
}

TEST(Frames, RequestsCarryTheirBytesAndThresholds) {
    const std::vector<uint8_t> ff(16, 0xFF);
    const LinkFrame write = WriteFrame(0x0100, ff);
    EXPECT_EQ(write.bytes, hex("57010010") + QByteArray(16, char(0xFF)) + hex("0106"));
    // The threshold is the 22-byte frame's echo plus the one-byte answer, 22 + 1 = 23.
    EXPECT_EQ(write.threshold, 23);

    struct Row { LinkFrame frame; QByteArray bytes; int threshold; };
    // A read request's threshold is its 4-byte echo plus the 22-byte answer; the 7-byte opening
    // gets its echo plus 3, and END gets 3 plus 1.
    const Row rows[] = {
        {OpeningFrame(), "PROGRAM", 10},
        {IdentRequestFrame(), hex("02"), 17},
        {ReadRequestFrame(0x0060), hex("52006010"), 26},
        {ReadRequestFrame(0x7FF0), hex("527FF010"), 26},
        {EndFrame(), "END", 4},
        {FactoryOpeningFrame(), QByteArray(kFactoryWord), 10},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.frame.bytes, row.bytes);
        EXPECT_EQ(row.frame.threshold, row.threshold) << row.bytes.toHex().constData();
    }
    // The factory word is as long as the program word, so both openings share the same threshold.
    EXPECT_EQ(QByteArray(kFactoryWord).size(), 7);
    EXPECT_NE(QByteArray(kFactoryWord), QByteArray(kProgramWord));
}

TEST(Frames, ChecksumCoversTheGivenRangeOnly) {
    QByteArray frame = hex("57 0100 10") + QByteArray(16, char(0xFF)) + hex("0000");
    MakeFrameChecksum(frame, 1);
    EXPECT_EQ(uint8_t(frame[20]), 0x01);  // 0x01 + 0x00 + 0x10 + 16 * 0xFF = 0x1001
    EXPECT_EQ(uint8_t(frame[21]), 0x00);  // the closing byte is the caller's
    frame[21] = 0x06;
    EXPECT_TRUE(IsFrameChecksumOk(frame, 1));
    // Starting at 0 also adds 'W' (0x57), so the stored 0x01 no longer matches.
    EXPECT_FALSE(IsFrameChecksumOk(frame, 0));  // the leading 'W' would count
    // Behind an echo of 4 bytes the sum starts at index 5.
    const QByteArray answer = hex("52040010") + readAnswer(0x0400, 0x12);
    EXPECT_TRUE(IsFrameChecksumOk(answer, 5));
    // A single byte is too short to hold a sum, and it is rejected.
    EXPECT_FALSE(IsFrameChecksumOk(QByteArray(1, 0), 1));
}

// Which answer tests accept which bytes, for the block at 0x0400 (read) behind the echo.
TEST(Frames, AnswerTestsAcceptExactlyTheirAnswer) {
    const QByteArray readEcho = hex("52040010");
    const QByteArray good = readAnswer(0x0400, 0x5A);
    QByteArray wrongSum = good;
    wrongSum[20] = char(wrongSum[20] ^ 1);
    QByteArray noClose = good;
    noClose[21] = 0x00;
    struct Row {
        const char* name;
        QByteArray bytes;
        int echo;
        bool linkAck, ack, resend, read, password;
    };
    const Row rows[] = {
        {"opening answered", QByteArray("PROGRAMWM\x06"), 7, true, false, false, false, false},
        {"opening answer short", QByteArray("PROGRAMWM"), 7, false, false, false, false, false},
        {"opening answer with a byte too many", QByteArray("PROGRAMWM\x06\x06"), 7, false, false, false, false, false},
        {"opening answer without echo", QByteArray("WM\x06"), 7, false, false, false, false, false},
        {"write acknowledged", QByteArray(22, 'x') + hex("06"), 22, false, true, false, false, false},
        {"write to be sent again", QByteArray(22, 'x') + hex("0A"), 22, false, false, true, false, false},
        {"acknowledgement doubled", QByteArray(22, 'x') + hex("0606"), 22, false, false, false, false, false},
        {"end acknowledged", QByteArray("END\x06"), 3, false, true, false, false, false},
        {"read answer", readEcho + good, 4, false, false, false, true, false},
        {"read answer with wrong sum", readEcho + wrongSum, 4, false, false, false, false, false},
        {"read answer for another block", readEcho + readAnswer(0x0410, 0x5A), 4, false, false, false, false, false},
        {"read answer of other length", readEcho + readAnswer(0x0400, 0x5A, 15), 4, false, false, false, false, false},
        {"read answer a byte short", readEcho + good.left(21), 4, false, false, false, false, false},
        {"read answer a byte long", readEcho + good + hex("00"), 4, false, false, false, false, false},
        {"read answer not closed by 06", readEcho + noClose, 4, false, false, false, false, false},
        {"read answer without echo", good, 4, false, false, false, false, false},
        {"garbage", QByteArray(26, char(0x55)), 4, false, false, false, false, false},
        {"password block", hex("52006010") + readAnswer(0x0060, 0x00), 4, false, false, false, false, true},
        {"password block of other length", hex("52006010") + readAnswer(0x0060, 0x00, 17), 4, false, false, false, false, true},
        {"nothing", QByteArray(), 4, false, false, false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(IsLinkAck(r.bytes, r.echo), r.linkAck);
        EXPECT_EQ(IsAck(r.bytes, r.echo), r.ack);
        EXPECT_EQ(IsResendRequest(r.bytes, r.echo), r.resend);
        // The read test checks the echo, the block address, the length, the sum, the closing 06
        // and the total size.
        EXPECT_EQ(IsReadReply(r.bytes, r.echo, 0x0400, 16), r.read);
        EXPECT_EQ(IsPassWordReplyFrame(r.bytes, r.echo), r.password);
    }
}

TEST(Frames, ReadAnswerIsStoredAtTheBlockAddress) {
    RadioImage image;
    // Filling with 0xEE makes any byte written outside the block visible.
    image.fill(0, kImageSize - 1, 0xEE);
    const QByteArray bytes = hex("52040010") + readAnswer(0x0400, 0x34);
    StoreReadBlock(bytes, 4, image, 0x0400, 16);
    EXPECT_EQ(image.at(0x03FF), 0xEE);
    EXPECT_EQ(image.at(0x0400), 0x34);
    EXPECT_EQ(image.at(0x040F), 0x34);
    EXPECT_EQ(image.at(0x0410), 0xEE);
    // The last block of the image; nothing is written past its end.
    StoreReadBlock(hex("527FF010") + readAnswer(0x7FF0, 0x21), 4, image, 0x7FF8, 16);
    EXPECT_EQ(image.at(0x7FFF), 0x21);
}

// The leading 02 is the request's echo, which is why parsing starts at index 1 and the record is
// 15 bytes closed by 06.
QByteArray ident(const QByteArray& body15) { return hex("02") + body15 + hex("06"); }

TEST(Frames, IdentificationRecordIsParsedField_by_field) {
    struct Row {
        const char* name;
        QByteArray bytes;
        bool ok;
        QByteArray model;
        int band;
        QByteArray version;
    };
    // The body is 'I', 7 model bytes, a band byte, 4 version bytes, a features byte and a status
    // byte: 1 + 7 + 1 + 4 + 1 + 1 = 15.
    const Row rows[] = {
        {"this radio", ident("I" "WM319KE" "\x01" "V200" "\x90" "\x02"), true, "WM319KE", 1, "V200"},
        {"model ended by 00", ident(QByteArray("I" "319KEN\0" "\x00" "V200" "\x00\x00", 15)), true, "319KEN", 0, "V200"},
        {"model cut by FF", ident(QByteArray("I" "319\xFF" "KEN" "\x00" "V200" "\x00\x00", 15)), true, "319", 0, "V200"},
        {"00 and FF inside the version are left out", ident(QByteArray("I" "WM319KE" "\x00" "V\x00" "2\xFF" "\x00\x00", 15)), true, "WM319KE", 0, "V2"},
        {"a byte short", ident(QByteArray("I" "WM319KE" "\x00" "V20" "\x00\x00", 14)), false, "", 0, ""},
        {"not closed by 06", hex("02") + QByteArray("I" "WM319KE" "\x00" "V200" "\x00\x00" "\x07", 16), false, "", 0, ""},
        {"wrong first byte", ident(QByteArray("J" "WM319KE" "\x00" "V200" "\x00\x00", 15)), false, "", 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RadioIdentRecord rec;
        ASSERT_EQ(ParseRadioIdentFrame(r.bytes, 1, rec), r.ok);
        if (!r.ok)
            continue;
        EXPECT_EQ(rec.model, r.model);
        EXPECT_EQ(rec.band, r.band);
        EXPECT_EQ(rec.version, r.version);
    }
    RadioIdentRecord rec;
    ASSERT_TRUE(ParseRadioIdentFrame(rows[0].bytes, 1, rec));
    // Only the first row is read again to check the two trailing bytes.
    EXPECT_EQ(rec.features, 0x90);
    EXPECT_EQ(rec.status, 0x02);
}

// A port whose received bytes the test hands in.
class FeedPort : public platform::SerialPort {
public:
    bool open(const QString&, const QString&, int) override { return true; }
    void close() override {}
    bool isOpen() const override { return true; }
    bool write(const QByteArray&) override { return true; }
    QString errorString() const override { return {}; }
    // Hands bytes to the base class's receive path as if they had arrived on the line.
    void feed(const QByteArray& bytes) { bytesArrived(bytes); }
};

TEST(Frames, AnswerArrivingInPiecesIsTestedOnceAtTheThreshold) {
    FeedPort port;
    std::vector<QByteArray> handed;
    port.setReceiveHandler([&](const QByteArray& b) { handed.push_back(b); });
    const QByteArray whole = hex("52040010") + readAnswer(0x0400, 0x77);
    port.setReceiveThreshold(ReadRequestFrame(0x0400).threshold);
    port.feed(whole.left(4));  // the echo
    port.feed(whole.mid(4, 9));
    // 4 + 9 = 13 bytes stay buffered, below the threshold of 26.
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(port.inBufferCount(), 13);
    port.feed(whole.mid(13));
    // The remaining bytes reach 26, and the buffered pieces are handed over as a single whole
    // answer.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], whole);
    EXPECT_TRUE(IsReadReply(handed[0], 4, 0x0400, 16));
    EXPECT_EQ(port.inBufferCount(), 0);

    // What arrives in one piece beyond the threshold is handed over whole and fails.
    handed.clear();
    // 27 bytes arriving at once are handed over together, and the read test rejects them as one
    // byte too long.
    port.feed(whole + hex("06"));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_FALSE(IsReadReply(handed[0], 4, 0x0400, 16));

    // Cleared buffers forget what had come; threshold 0 hands nothing over.
    handed.clear();
    port.feed(whole.left(10));
    port.clearBuffers();
    port.feed(whole.mid(10));
    // After the clear, only the 16 bytes that follow are buffered, which stays below 26.
    EXPECT_TRUE(handed.empty());
    port.setReceiveThreshold(0);
    port.feed(whole);
    // With threshold 0 nothing is handed over, even for a whole answer.
    EXPECT_TRUE(handed.empty());
}

TEST(Frames, LineSettingsText) {
    EXPECT_EQ(platform::LineSettingsText(1), "9600,N,8,1");
    EXPECT_EQ(platform::LineSettingsText(2), "9600,N,8,2");
    platform::LineSettings s;
    ASSERT_TRUE(platform::LineSettings::parse("9600,N,8,2", s));
    EXPECT_EQ(s.stopBits, 2);
    // Only stop bits 1 and 2 are accepted; an empty stop-bits field or a speed that is not a
    // number also fails.
    EXPECT_FALSE(platform::LineSettings::parse("9600,N,8,3", s));
    EXPECT_FALSE(platform::LineSettings::parse("9600,N,8,", s));
    EXPECT_FALSE(platform::LineSettings::parse("fast,N,8,1", s));
}

}  // namespace
