// The serial port class over a real pseudo-terminal, with the simulated radio behind it.
#include "link/frames.h"
#include "platform/serial_port.h"
#include "support/event_wait.h"
#include "support/pty_radio.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

TEST(SerialPortOverPty, OpeningWordIsAnsweredBehindItsEcho) {
    SimulatedRadio radio;
    PtyRadio line(radio);
    ASSERT_TRUE(line.ok());
    platform::HostSerialPort port;
    ASSERT_TRUE(port.open(line.devicePath(), platform::LineSettingsText(1), 0)) << port.errorString().toStdString();

    std::vector<QByteArray> handed;
    port.setReceiveHandler([&](const QByteArray& b) { handed.push_back(b); });
    const radiolink::LinkFrame opening = radiolink::OpeningFrame();
    port.clearBuffers();
    port.setReceiveThreshold(opening.threshold);
    ASSERT_TRUE(port.write(opening.bytes));
    ASSERT_TRUE(WaitFor([&] { return !handed.empty(); }));
    EXPECT_EQ(handed[0], QByteArray("PROGRAM") + QByteArray::fromHex("574D06"));
    EXPECT_TRUE(radiolink::IsLinkAck(handed[0], opening.echoLength()));

    // A full read answer comes in one hand-over at its threshold, however the bytes trickle in.
    const radiolink::LinkFrame read = radiolink::ReadRequestFrame(0x0400);
    port.clearBuffers();
    port.setReceiveThreshold(read.threshold);
    ASSERT_TRUE(port.write(read.bytes));
    ASSERT_TRUE(WaitFor([&] { return handed.size() == 2; }));
    EXPECT_TRUE(radiolink::IsReadReply(handed[1], 4, 0x0400, 16));
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.write("END"));
}

TEST(SerialPortOverPty, EveryHandshakingModeAndStopBitCountIsApplied) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    platform::HostSerialPort port;
    for (int stop : {1, 2}) {
        for (int hs = 0; hs <= 3; ++hs) {
            SCOPED_TRACE(testing::Message() << "stop bits " << stop << ", handshaking " << hs);
            ASSERT_TRUE(port.open(pty.devicePath(), platform::LineSettingsText(stop), hs))
                << port.errorString().toStdString();
            EXPECT_EQ(pty.stopBits(), stop);
            EXPECT_EQ(pty.handshaking(), hs);
            EXPECT_EQ(port.receiveThreshold(), 1);
            port.close();
        }
    }
}

TEST(SerialPortOverPty, OpenThatFailsIsReported) {
    platform::HostSerialPort port;
    EXPECT_FALSE(port.open("/dev/no-such-serial-device", "9600,N,8,1", 0));
    EXPECT_FALSE(port.errorString().isEmpty());
    EXPECT_FALSE(port.isOpen());
    PtyPair pty;
    EXPECT_FALSE(port.open(pty.devicePath(), "9600,N,8,3", 0));
    EXPECT_FALSE(port.open(pty.devicePath(), "9600,N,8,1", 4));
    EXPECT_FALSE(port.open(QString(), "9600,N,8,1", 0));
}

TEST(SerialPortOverPty, PacedRadioTakesTheWireTime) {
    SimulatedRadio radio;
    PtyRadio line(radio, /*paced=*/true);
    platform::HostSerialPort port;
    ASSERT_TRUE(port.open(line.devicePath(), "9600,N,8,1", 0));
    QByteArray got;
    port.setReceiveHandler([&](const QByteArray& b) { got = b; });
    port.setReceiveThreshold(10);
    QElapsedTimer timer;
    timer.start();
    port.write("PROGRAM");
    ASSERT_TRUE(WaitFor([&] { return !got.isEmpty(); }));
    // 10 bytes at 9600 baud, 10 bits each: 10.4 ms on the wire.
    EXPECT_GE(timer.nsecsElapsed(), 10'000'000);
    EXPECT_LT(timer.elapsed(), 200);
    EXPECT_NEAR(line.wireTime().count(), 10 * 10.0 / 9600, 1e-6);
}

}  // namespace
