// The tool's exchange with a simulated radio: the frames of a read and a write, the model
// check, every way an exchange can end, and the serial-number advance.
#include "exchange_fixture.h"

#include "cfgtool/tool_texts.h"
#include "config/code_text.h"

#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;
using cfgtool::AdvancedSerialNumber;

const QString kReadComplete = cfgtool::kReadCompleteText.toString();
const QString kWriteComplete = cfgtool::kWriteCompleteText.toString();
const QString kCommError = cfgtool::kCommunicationErrorText.toString();

// The opening word "F", then a read of each 16-byte block from 0x20 to 0xF0 (14 blocks, named
// "R20" to "RF0"), then "END".
QStringList fullRead() {
    QStringList list{"F"};
    for (int a = 0x20; a <= 0xF0; a += 0x10)
        list << QStringLiteral("R%1").arg(a, 2, 16).toUpper();
    list << "END";
    return list;
}

// The write first reads 0x20, 0x30, 0x60, 0xE0 and 0xF0. 0x20 and 0x60 are each written twice,
// which makes ten writes in all. No write goes to 0x30, 0x40, 0x50, 0x70, 0xC0 or 0xD0.
const QStringList kFullWrite{"F",   "R20", "R30", "W20", "R60", "RE0", "RF0", "W60", "W20",
                             "W60", "W80", "W90", "WA0", "WB0", "WE0", "WF0", "END"};

TEST(SettingsExchange, ReadFetchesTheAreaAndShowsIt) {
    ExchangeFixture f;
    f.area.text(0x80, "ABC", 16);  // dealer code
    f.read();
    EXPECT_EQ(f.transcript(), fullRead());
    EXPECT_EQ(f.messages(), std::vector<QString>{kReadComplete});
    EXPECT_EQ(f.host.shows, 1);
    EXPECT_TRUE(f.idleAndClosed());
    // After a read, the tool's image of 0x20-0xFF (0xE0 bytes) equals the radio's memory.
    EXPECT_EQ(f.tool->Image.bytes(0x20, 0xE0),
              QByteArray(reinterpret_cast<const char*>(f.radio.memory.data()) + 0x20, 0xE0));
    // The port is opened at 9600 baud, no parity, 8 data bits, 1 stop bit.
    EXPECT_EQ(f.port.openings().back().settings, "9600,N,8,1");
}

TEST(SettingsExchange, ModelCheckSetsLayoutAndVersion) {
    struct Case {
        std::function<void(InfoArea&)> build;
        int16_t layout;
        const char* version;
        int16_t band;
    };
    const Case cases[] = {
        {[](InfoArea& a) { a.layout1(1); }, 1, "V1.00", 1},
        {[](InfoArea& a) { a.layout2(1); }, 2, "V2.00", 1},
        // The code stops at 0x29; its last two letters stand at 0x2A-0x2B.
        {[](InfoArea& a) { a.layout2(0); a.put(0x26, QByteArray("319\0EN", 6)); }, 2, "V2.00", 0},
    };
    for (const Case& c : cases) {
        ExchangeFixture f;
        // Starting from layout 0 shows that the read itself sets the layout and version text.
        f.tool->Data.LayoutVersion = 0;
        c.build(f.area);
        f.read();
        EXPECT_EQ(f.messages(), std::vector<QString>{kReadComplete});
        EXPECT_EQ(f.tool->Data.LayoutVersion, c.layout);
        EXPECT_EQ(f.tool->Data.VersionText, c.version);
        EXPECT_EQ(f.tool->Data.Band, c.band);
    }
}

TEST(SettingsExchange, WriteSendsTheBlocksInOrder) {
    ExchangeFixture f;
    f.area.put(0x20, QByteArray("\0\0\0\0\0\0" "319KEN\0\x01\xE0\0", 16));
    f.host.onTake = [&f] {
        f.tool->Data.Band = 0;
        f.tool->Data.FreqSet = 1;
        f.tool->Data.Kill = 1;
        f.tool->Data.DealerCode = "ABC";
    };
    f.write();
    EXPECT_EQ(f.transcript(), kFullWrite);
    EXPECT_EQ(f.messages(), std::vector<QString>{kWriteComplete});
    EXPECT_TRUE(f.idleAndClosed());
    // The host's take step, which copies the window into the data, runs twice during one write.
    EXPECT_EQ(f.host.takes, 2);
    const auto& t = f.radio.transcript();
    // t[3] is the first W20. It holds 'W', 00, address 0x20, length 0x10, then sixteen data bytes,
    // a sum byte 0x90 and 06. In the data, 0x2D becomes 00 (band 0, layout 2), 0x2E becomes E0|04
    // = E4 (FreqSet), and 0x2F becomes 01 (Kill).
    EXPECT_EQ(t[3].frame.toHex(' '),
              "57 00 20 10 00 00 00 00 00 00 33 31 39 4b 45 4e 00 00 e4 01 90 06");
    // t[10] is W80: the dealer code "ABC" padded with 13 NULs, sum byte 0x56, then 06.
    EXPECT_EQ(t[10].frame.toHex(' '), QByteArray("57 00 80 10 41 42 43") +
                                          QByteArray(" 00").repeated(13) + " 56 06");
}

TEST(SettingsExchange, ModelErrorEndsAfterTheClosingWord) {
    // The model code at 0x26-0x2B is "319KF" followed by a NUL, which is not an accepted model.
    const QByteArray wrong("\x00\x57\x4D\x33\x31\x39\x4B\x46\x00\x01\x00\x00\x00\x00\xE0\x00", 16);
    for (bool write : {false, true}) {
        for (int16_t lang : {1, 2}) {
            ExchangeFixture f;
            f.tool->LangIndex = lang;
            f.area.put(0x20, wrong);
            write ? f.write() : f.read();
            // A write checks after the block 0x20, a read after 0x30.
            const QStringList frames = write ? QStringList{"F", "R20", "END"}
                                             : QStringList{"F", "R20", "R30", "END"};
            EXPECT_EQ(f.transcript(), frames);
            const QString head = lang == 1 ? QStringLiteral("Model Type Error!")
                                           : QStringLiteral("机型错误!");
            EXPECT_EQ(f.messages(),
                      std::vector<QString>{head + "\r\n00574D3331394B46000100000000E000"});
            EXPECT_TRUE(f.idleAndClosed());
            // The window is never taken, so the data is not touched on a model error.
            EXPECT_EQ(f.host.takes, 0);
        }
    }
}

TEST(SettingsExchange, SilenceEndsWithCommunicationError) {
    {   // the opening word unanswered
        ExchangeFixture f;
        f.radio.addFault({FrameKind::FactoryOpening, Fault::NoAnswer});
        f.exchange->Command1_Click();
        // The reply wait is 500 ms: nothing is reported at 499 ms, and the error appears at
        // exactly 500 ms.
        f.clock.advance(499);
        EXPECT_TRUE(f.messages().empty());
        f.clock.advance(1);
        EXPECT_EQ(f.messages(), std::vector<QString>{kCommError});
        EXPECT_TRUE(f.idleAndClosed());
    }
    {   // the closing word unanswered after a full read: nothing is shown
        ExchangeFixture f;
        f.radio.addFault({FrameKind::End, Fault::NoAnswer});
        f.read();
        EXPECT_EQ(f.transcript(), fullRead());
        EXPECT_EQ(f.messages(), std::vector<QString>{kCommError});
        // The read's data is not shown when the closing word goes unanswered.
        EXPECT_EQ(f.host.shows, 0);
        EXPECT_TRUE(f.idleAndClosed());
    }
}

TEST(SettingsExchange, ResendRequestSendsTheSameFrameAgain) {
    ExchangeFixture f;
    f.radio.addFault({FrameKind::Write, Fault::Resend, 0xA0, 1});
    f.write();
    QStringList expected = kFullWrite;
    // One resend request at 0xA0 makes WA0 go out twice in a row, with nothing else between.
    expected.insert(expected.indexOf("WA0"), "WA0");
    EXPECT_EQ(f.transcript(), expected);
    EXPECT_EQ(f.messages(), std::vector<QString>{kWriteComplete});
}

TEST(SettingsExchange, RefusedOpeningWordIsSentAgain) {
    ExchangeFixture f;
    f.radio.addFault({FrameKind::FactoryOpening, Fault::Resend});
    f.read();
    QStringList expected = fullRead();
    // The refused opening word is sent once more before the reads begin.
    expected.prepend("F");
    EXPECT_EQ(f.transcript(), expected);
    EXPECT_EQ(f.messages(), std::vector<QString>{kReadComplete});
}

TEST(SettingsExchange, TenthResendRequestInARowEnds) {
    ExchangeFixture f;
    f.radio.addFault({FrameKind::Write, Fault::Resend, 0xA0, 10});
    f.write();
    // Six writes come before the first WA0. WA0 is then sent ten times and refused each time, and
    // the tenth request ends the exchange.
    EXPECT_EQ(f.radio.addresses(FrameKind::Write).size(), 6u + 10u);
    EXPECT_EQ(f.messages(), std::vector<QString>{kCommError});
    EXPECT_TRUE(f.idleAndClosed());
}

TEST(SettingsExchange, ReplyNamingAnotherBlockIsNotStored) {
    for (bool write : {false, true}) {
        ExchangeFixture f;
        // The reply to the read of 0x30 names another address.
        f.radio.addFault({FrameKind::Read, Fault::WrongAddress, 0x30});
        f.tool->Image.store(0x30, QByteArray(32, '\x11'));
        f.area.put(0x30, QByteArray(32, '\x22'));
        write ? f.write() : f.read();
        EXPECT_EQ(f.messages(), std::vector<QString>{kCommError});
        EXPECT_EQ(f.tool->Image.bytes(0x30, 32), QByteArray(32, '\x11'));
        // A write also reads 0x30 before any write, so the bad reply stops it before anything
        // reaches the radio.
        EXPECT_TRUE(f.radio.addresses(FrameKind::Write).empty());
    }
}

TEST(SettingsExchange, FloodIsDroppedAndTimesOut) {
    ExchangeFixture f;
    f.radio.addFault({FrameKind::Read, Fault::NoAnswer, 0x40});
    f.exchange->Command1_Click();
    // Runs until R20, R30 and R40 have gone out; R40 is the read left unanswered.
    f.clock.runUntil([&f] { return f.radio.count(FrameKind::Read) == 3; });
    f.port.inject(QByteArray(300, '\x06'));
    // The 300-byte flood may not grow the reply buffer past its capacity.
    EXPECT_LE(f.tool->Link.ReplyBuffer.size(), cfgtool::kReplyCapacity);
    f.settle();
    EXPECT_EQ(f.messages(), std::vector<QString>{kCommError});
    EXPECT_TRUE(f.idleAndClosed());
}

TEST(SettingsExchange, BlocksEndingLikeTheOpeningAnswerAreKept) {
    ExchangeFixture f;
    // "ZZZZDAAAAAAAAAAW": its sum byte is 'M', so the reply ends "WM" 06.
    f.area.text(0xC0, "ZZZZDAAAAAAAAAAW", 16);
    f.read();
    EXPECT_EQ(f.messages(), std::vector<QString>{kReadComplete});
    EXPECT_EQ(f.tool->Image.bytes(0xC0, 16), QByteArray("ZZZZDAAAAAAAAAAW"));

    ExchangeFixture w;
    const QByteArray block("01-1-E-1" "001A" "aacW", 16);
    w.area.put(0x60, block);
    // The password typed equals the bytes the block holds, so the written block matches the
    // radio's.
    w.host.onTake = [&w] { w.tool->Data.ProgramPassword = "aacW"; };  // as a read showed it
    w.write();
    EXPECT_EQ(w.messages(), std::vector<QString>{kWriteComplete});
    EXPECT_EQ(w.tool->Image.bytes(0x60, 16), block);
    // transcript()[7] is W60, and its sixteen data bytes start at offset 4 of the frame.
    EXPECT_EQ(w.radio.transcript()[7].frame.mid(4, 16), block);
}

TEST(SettingsExchange, BytesDuringAStepWindowChangeNothing) {
    ExchangeFixture f;
    // Bytes arriving while the take step runs are not taken as replies; the write still follows
    // kFullWrite.
    f.host.onTake = [&f] { f.port.inject(QByteArray("\x06\x06\x0A", 3)); };
    f.write();
    EXPECT_EQ(f.transcript(), kFullWrite);
    EXPECT_EQ(f.messages(), std::vector<QString>{kWriteComplete});
}

TEST(SettingsExchange, NoPortRefillsTheListAndStops) {
    ExchangeFixture f;
    f.tool->PortNumber = 0;
    // With no port chosen, the host refills the port list, and the number it returns becomes the
    // tool's port.
    f.host.refillResult = 3;
    f.exchange->Command1_Click();
    EXPECT_EQ(f.host.refills, 1);
    EXPECT_EQ(f.tool->PortNumber, 3);
    EXPECT_EQ(f.messages(), std::vector<QString>{"No Com Port!"});
    // Nothing is opened and the exchange stops after the message.
    EXPECT_TRUE(f.port.openings().empty());
    EXPECT_TRUE(f.idleAndClosed());
}

TEST(SettingsExchange, PortThatCannotOpenIsReported) {
    ExchangeFixture f;
    f.tool->PortNumber = 7;  // not in the catalogue
    f.exchange->Command2_Click();
    ASSERT_EQ(f.prompts.shown().size(), 1u);
    EXPECT_EQ(f.prompts.shown()[0].text, "Cannot Open Communication Port.");
    // A port missing from the catalogue fails to open and is reported with a critical icon.
    EXPECT_EQ(f.prompts.shown()[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(f.idleAndClosed());
}

TEST(SettingsExchange, ReadDuringAWriteStartsOver) {
    ExchangeFixture f;
    f.exchange->Command2_Click();
    // Stops just after the first write frame, then clears the transcript so only the new exchange
    // is compared.
    f.clock.runUntil([&f] { return f.radio.count(FrameKind::Write) == 1; });
    f.radio.clearTranscript();
    f.exchange->Command1_Click();
    f.settle();
    // The read click drops the write and runs a full read from its opening word.
    EXPECT_EQ(f.transcript(), fullRead());
    EXPECT_EQ(f.messages(), std::vector<QString>{kReadComplete});
}

TEST(SettingsExchange, SerialNumberAdvance) {
    // The last eight characters, when all digits, are counted up by one; for example 00000099
    // becomes 00000100. A short number of digits is zero-padded to eight ("12" becomes
    // "00000013"). 99999999 grows to nine digits. Texts that are not digits ("ABC", "-5", "12.5")
    // or are empty come back unchanged.
    const std::pair<QString, QString> cases[] = {
        {"ABCDEFGH00000099", "ABCDEFGH00000100"},
        {"12", "00000013"},
        {"ABC", "ABC"},
        {"ABCDEFGHXYZ", "ABCDEFGHXYZ"},
        {"-5", "-5"},
        {"12.5", "12.5"},
        {"99999999", "100000000"},
        {"", ""},
    };
    for (const auto& [serial, advanced] : cases)
        EXPECT_EQ(AdvancedSerialNumber(serial), advanced) << serial.toStdString();
}

TEST(SettingsExchange, WriteShowsTheAdvancedSerialNumber) {
    ExchangeFixture f;
    f.tool->Data.SerialNumber = "ABCDEFGH00000099";
    f.write();
    EXPECT_EQ(config::CutAtNul(f.tool->Data.SerialNumber), "ABCDEFGH00000100");
    EXPECT_EQ(f.radio.count(FrameKind::Write), 10);  // the serial block 0x40 is not among them
    // After the write, the window is shown once more so it displays the advanced serial number.
    EXPECT_EQ(f.host.shows, 1);
}

}  // namespace
