// The simulated radio the link tests run against: its protocol side and each scripted fault.
#include "link/frames.h"
#include "support/simulated_port.h"
#include "support/simulated_radio.h"
#include "support/virtual_clock.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// What the radio answers to `frame`, echo left out.
QByteArray answerOf(SimulatedRadio& radio, const QByteArray& frame, int* delay = nullptr) {
    // Each echo chunk must equal the frame sent and is then dropped. The remaining chunks are
    // joined into the answer. `delay` keeps the delayMs of the last answer chunk.
    QByteArray answer;
    for (const LineChunk& c : radio.receive(frame)) {
        if (c.echo) {
            EXPECT_EQ(c.bytes, frame);
            continue;
        }
        answer += c.bytes;
        if (delay)
            *delay = c.delayMs;
    }
    return answer;
}

// Builds a write of 16 bytes, all equal to `fill`, through the same frame builder the link uses.
QByteArray writeFrame(int address, uint8_t fill) {
    const std::vector<uint8_t> data(16, fill);
    return radiolink::WriteFrame(address, data).bytes;
}

// Each memory byte is the low 8 bits of its address times 3, so a read has known contents: for
// example 0x0400 * 3 = 0x0C00 gives 0x00. The opening word must answer "WM\x06" before any other
// frame is taken.
SimulatedRadio openedRadio() {
    SimulatedRadio radio;
    for (int i = 0; i < 0x8000; ++i)
        radio.memory[i] = static_cast<uint8_t>(i * 3);
    EXPECT_EQ(answerOf(radio, "PROGRAM"), QByteArray("WM\x06"));
    return radio;
}

TEST(SimulatedRadio, AnswersTheProtocol) {
    SimulatedRadio radio = openedRadio();
    radio.band = 1;
    radio.features = 0xA0;
    radio.status = 0x01;
    EXPECT_EQ(answerOf(radio, QByteArray(1, 2)),
              QByteArray("IWM319KE\x01V200\xA0\x01\x06", 16));

    // IsReadReply is told the reply starts at offset 4. answerOf removes the echo, so four zero
    // bytes are put in front to keep that offset.
    const QByteArray read = answerOf(radio, radiolink::ReadRequestFrame(0x0400).bytes);
    EXPECT_TRUE(radiolink::IsReadReply(QByteArray(4, 0) + read, 4, 0x0400, 16));
    // The first data byte is the low byte of 0x0400 * 3 = 0x0C00, which is 0x00.
    EXPECT_EQ(uint8_t(read[4]), uint8_t(0x0400 * 3));

    // 0x06 accepts the write. 0x010F is the last of the 16 bytes, so the whole block landed.
    EXPECT_EQ(answerOf(radio, writeFrame(0x0100, 0xFF)), QByteArray(1, 6));
    EXPECT_EQ(radio.memory[0x010F], 0xFF);
    // Changing byte 20 breaks the frame's sum, so the radio answers 0x0A. Memory at 0x0110 keeps
    // 0x0110 * 3 = 0x0330, whose low byte is 0x30.
    QByteArray badSum = writeFrame(0x0110, 0x11);
    badSum[20] = char(badSum[20] + 1);
    EXPECT_EQ(answerOf(radio, badSum), QByteArray(1, 0x0A));
    EXPECT_NE(radio.memory[0x0110], 0x11);

    EXPECT_EQ(answerOf(radio, "END"), QByteArray(1, 6));
    // Out of a session only an opening word is answered.
    EXPECT_EQ(answerOf(radio, radiolink::ReadRequestFrame(0x0400).bytes), QByteArray());
    // The factory word opens a session with the same answer as the opening word, but
    // identification is not answered after it.
    EXPECT_EQ(answerOf(radio, radiolink::kFactoryWord), QByteArray("WM\x06"));
    EXPECT_EQ(answerOf(radio, QByteArray(1, 2)), QByteArray());  // no identification there

    // The transcript counts each opening kind separately, and lists write addresses including the
    // rejected one at 0x0110.
    EXPECT_EQ(radio.count(FrameKind::Opening), 1);
    EXPECT_EQ(radio.count(FrameKind::FactoryOpening), 1);
    EXPECT_EQ(radio.addresses(FrameKind::Write), (std::vector<int>{0x0100, 0x0110}));
    EXPECT_EQ(radio.transcript().back().kind, FrameKind::Ident);
    EXPECT_TRUE(radio.transcript().back().answer.isEmpty());
}

TEST(SimulatedRadio, FramesArrivingInPiecesAreJoined) {
    SimulatedRadio radio;
    EXPECT_EQ(answerOf(radio, "PRO"), QByteArray());
    EXPECT_EQ(answerOf(radio, "GRAM"), QByteArray("WM\x06"));
    const QByteArray w = writeFrame(0x0200, 0x42);
    EXPECT_EQ(answerOf(radio, w.left(3)), QByteArray());
    EXPECT_EQ(answerOf(radio, w.mid(3)), QByteArray(1, 6));
    EXPECT_EQ(radio.memory[0x0200], 0x42);
    // The two bytes in front of END match no frame and are dropped.
    EXPECT_EQ(answerOf(radio, QByteArray("\x99\x98") + "END"), QByteArray(1, 6));  // noise skipped
}

TEST(SimulatedRadio, ScriptedFaultsSpoilTheirFrameOnly) {
    const QByteArray read = radiolink::ReadRequestFrame(0x0400).bytes;
    // The fault is bound to reads of 0x0400, so a good reply there must carry that address and 16
    // bytes.
    const auto isGood = [](const QByteArray& a) {
        return radiolink::IsReadReply(QByteArray(4, 0) + a, 4, 0x0400, 16);
    };
    struct Row {
        const char* name;
        Fault fault;
        std::function<bool(const QByteArray&)> spoiled;
    };
    const Row rows[] = {
        {"no answer", Fault::NoAnswer, [](const QByteArray& a) { return a.isEmpty(); }},
        {"wrong sum", Fault::WrongSum,
         [](const QByteArray& a) { return a.size() == 22 && !radiolink::IsFrameChecksumOk(a, 1); }},
        {"wrong address", Fault::WrongAddress,
         [](const QByteArray& a) {
             // A reply for the wrong address is otherwise well formed: it passes as a valid reply
             // for 0x0410.
             return radiolink::IsReadReply(QByteArray(4, 0) + a, 4, 0x0410, 16);
         }},
        {"wrong length", Fault::WrongLength,
         [](const QByteArray& a) { return a.size() == 22 && a[3] == 15 && radiolink::IsFrameChecksumOk(a, 1); }},
        {"a byte too many", Fault::ExtraByte, [](const QByteArray& a) { return a.size() == 23; }},
        {"a byte too few", Fault::MissingByte, [](const QByteArray& a) { return a.size() == 21; }},
        {"garbage", Fault::Garbage, [](const QByteArray& a) { return a.size() == 22 && a[0] != 'W'; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SimulatedRadio radio = openedRadio();
        // After the fault is armed, a read of 0x0410 is still answered well. One read of 0x0400 is
        // spoiled, and the read of 0x0400 after it is whole again.
        radio.addFault({FrameKind::Read, row.fault, 0x0400});
        // Another block is answered well.
        EXPECT_TRUE(radiolink::IsReadReply(QByteArray(4, 0) + answerOf(radio, radiolink::ReadRequestFrame(0x0410).bytes),
                                      4, 0x0410, 16));
        const QByteArray spoiled = answerOf(radio, read);
        EXPECT_TRUE(row.spoiled(spoiled)) << spoiled.toHex().constData();
        EXPECT_FALSE(isGood(spoiled));
        EXPECT_TRUE(isGood(answerOf(radio, read)));  // the next try is answered well
    }
}

TEST(SimulatedRadio, TimedAndCountedFaults) {
    SimulatedRadio radio = openedRadio();
    int delay = 0;
    // The late answer is still complete at 16 bytes. Its 450 ms delay reaches the caller through
    // delayMs, not through a missing answer.
    radio.addFault({FrameKind::Ident, Fault::Late, -1, 1, 450});
    EXPECT_EQ(answerOf(radio, QByteArray(1, 2), &delay).size(), 16);
    EXPECT_EQ(delay, 450);

    // 0A three times, then the frame is taken.
    radio.addFault({FrameKind::Write, Fault::Resend, 0x0300, 3});
    const QByteArray w = writeFrame(0x0300, 0x33);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(answerOf(radio, w), QByteArray(1, 0x0A));
    EXPECT_NE(radio.memory[0x0300], 0x33);
    EXPECT_EQ(answerOf(radio, w), QByteArray(1, 6));
    EXPECT_EQ(radio.memory[0x0300], 0x33);

    // An END that is not answered still ends the session: a read after it gets no answer.
    radio.addFault({FrameKind::End, Fault::NoAnswer});
    EXPECT_EQ(answerOf(radio, "END"), QByteArray());
    EXPECT_EQ(answerOf(radio, radiolink::ReadRequestFrame(0x0400).bytes), QByteArray());  // session over
}

TEST(SimulatedRadio, UnpluggedFromABlockOnHearsNothing) {
    SimulatedRadio radio = openedRadio();
    // Blocks below 0x0500 are still answered with their 22 bytes. From 0x0500 on, nothing comes
    // back, not even the echo, and END is not heard either.
    radio.unplugFrom(0x0500);
    EXPECT_EQ(answerOf(radio, radiolink::ReadRequestFrame(0x04F0).bytes).size(), 22);
    EXPECT_TRUE(radio.receive(radiolink::ReadRequestFrame(0x0500).bytes).empty());  // no echo either
    EXPECT_TRUE(radio.receive("END").empty());
    EXPECT_TRUE(radio.unplugged());
}

TEST(SimulatedRadio, OtherLineSettingsGiveTheEchoOnly) {
    SimulatedRadio radio;
    // Only line settings (2, 1) are heard. Frames sent under other settings are echoed by the
    // cable, but they are not answered or counted.
    radio.hearsOnlyAt = std::pair{2, 1};
    EXPECT_FALSE(radio.hears(0, 1));
    const auto chunks = radio.receive("PROGRAM", radio.hears(0, 1));
    ASSERT_EQ(chunks.size(), 1u);
    EXPECT_TRUE(chunks[0].echo);
    EXPECT_EQ(radio.count(FrameKind::Opening), 0);
    EXPECT_TRUE(radio.hears(2, 1));
    radio.cableEcho = false;
    // Without the cable echo, the radio's answer is the only chunk.
    EXPECT_EQ(radio.receive("PROGRAM").size(), 1u);  // the answer alone
}

TEST(SimulatedRadio, InProcessPortDeliversOnTheVirtualClock) {
    VirtualClock clock;
    SimulatedRadio radio;
    SimulatedPort port(clock);
    port.attach("/dev/radio", &radio);
    // A device attached with no radio opens but never answers. A path that was never attached
    // cannot be opened.
    port.attach("/dev/silent", nullptr);
    EXPECT_FALSE(port.open("/dev/none", "9600,N,8,1", 0));
    ASSERT_TRUE(port.open("/dev/radio", "9600,N,8,1", 0));

    std::vector<std::pair<int64_t, QByteArray>> handed;
    port.setReceiveHandler([&](const QByteArray& b) { handed.push_back({clock.now(), b}); });
    port.setReceiveThreshold(10);
    ASSERT_TRUE(port.write("PROGRAM"));
    clock.advance(1000);
    ASSERT_EQ(handed.size(), 1u);
    // Unpaced, the 7 echo bytes and the 3-byte answer are handed over together at time 0, reaching
    // the threshold of 10 exactly.
    EXPECT_EQ(handed[0].second, QByteArray("PROGRAMWM\x06"));
    EXPECT_EQ(handed[0].first, 0);

    // Paced at 9600 baud: 4 echo bytes and a 22-byte answer take 28 ms.
    port.paced = true;
    port.setReceiveThreshold(26);
    handed.clear();
    const int64_t sent = clock.now();
    // The identification gives 1 echo byte and a 16-byte answer, 17 bytes in all. These wait below
    // the threshold and are joined with the 26 bytes of the read that follows.
    port.write(QByteArray(1, 2));  // identification first: 17 bytes
    clock.advance(100);
    port.write(radiolink::ReadRequestFrame(0x0100).bytes);
    clock.advance(100);
    ASSERT_EQ(handed.size(), 1u);  // the 17 bytes stayed below the threshold of 26
    // Time is measured from the second write at sent + 100. At 9600 baud and 10 bits a byte, 26
    // bytes take about 27.1 ms, which the port delivers at 28.
    EXPECT_EQ(handed[0].first - (sent + 100), 28);
    EXPECT_EQ(handed[0].second.size(), 17 + 26);

    // A reopened port drops what the old opening still had on the line.
    port.setReceiveThreshold(1);
    handed.clear();
    port.write("END");
    port.close();
    // Reopening with other line settings clears what the END still had in flight. The silent
    // device answers nothing, and the new handshaking value is recorded in openings.
    ASSERT_TRUE(port.open("/dev/silent", "9600,N,8,2", 3));
    clock.advance(100);
    EXPECT_TRUE(handed.empty());
    port.write("PROGRAM");
    clock.advance(100);
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(port.openings().back().handshaking, 3);
}

}  // namespace
