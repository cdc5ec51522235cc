// Reads and writes under a line that misbehaves at random (radio faults and stray bytes):
// every exchange ends idle with the port closed, asks for nothing outside 0x20-0xFF, a
// read never writes, a write writes nothing to a radio of another model, and the reply
// buffer never passes its size.
#include "exchange_fixture.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;

QByteArray randomBytes(QRandomGenerator& random, int maxLength) {
    QByteArray bytes(static_cast<int>(random.bounded(1, maxLength + 1)), '\0');
    for (char& b : bytes)
        b = static_cast<char>(random.bounded(256));
    // Now and then the endings the handler looks for.
    static const QByteArray endings[] = {"WM\x06", "\x06", "\x0A"};
    if (random.bounded(3) == 0)
        bytes += endings[random.bounded(3)];
    return bytes;
}

TEST(SettingsExchangeChaos, EveryExchangeEndsCleanly) {
    const Fault faults[] = {Fault::NoAnswer, Fault::WrongSum, Fault::WrongAddress,
                            Fault::WrongLength, Fault::ExtraByte, Fault::MissingByte,
                            Fault::Garbage, Fault::Resend};
    const FrameKind kinds[] = {FrameKind::FactoryOpening, FrameKind::Read, FrameKind::Write,
                               FrameKind::End};
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        ExchangeFixture f;
        const bool write = random.bounded(2) == 1;
        const bool otherModel = random.bounded(4) == 0;
        if (otherModel)
            f.area.put(0x26, "319KEX");
        for (int i = 0, n = random.bounded(4); i < n; ++i)
            f.radio.addFault({kinds[random.bounded(4)], faults[random.bounded(8)],
                              random.bounded(2) ? -1 : 0x20 + 0x10 * random.bounded(14),
                              static_cast<int>(random.bounded(1, 12))});
        write ? f.exchange->Command2_Click() : f.exchange->Command1_Click();
        for (int step = 0; step < 400 && !f.idleAndClosed(); ++step) {
            if (random.bounded(6) == 0 && f.port.isOpen())
                f.port.inject(randomBytes(random, random.bounded(4) == 0 ? 150 : 30));
            ASSERT_LE(f.tool->Link.ReplyBuffer.size(), cfgtool::kReplyCapacity) << seed;
            if (!f.clock.runNext())
                break;
        }
        f.settle();
        EXPECT_TRUE(f.idleAndClosed()) << seed;
        EXPECT_FALSE(f.timer.isActive()) << seed;
        for (const TranscriptEntry& e : f.radio.transcript())
            if (e.address >= 0) {
                EXPECT_GE(e.address, 0x20) << seed;
                EXPECT_LE(e.address, 0xF0) << seed;
            }
        if (!write || otherModel) {
            EXPECT_TRUE(f.radio.addresses(FrameKind::Write).empty()) << seed;
        }
    }
}

}  // namespace
