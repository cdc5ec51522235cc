// The serial port class over a real pseudo-terminal, with the simulated radio behind it.
#include "link/frames.h"
#include "link/port_failure_text.h"
#include "platform/serial_port.h"
#include "support/event_wait.h"
#include "support/pty_radio.h"

#include <QCoreApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <cerrno>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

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

// The stop bits are applied as stored; of the handshaking mode only the hardware part: the
// line never runs XON/XOFF, also when the device was left with it on.
TEST(SerialPortOverPty, StopBitsAndTheHardwarePartOfEveryHandshakingModeAreApplied) {
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    platform::HostSerialPort port;
    for (int stop : {1, 2}) {
        for (int hs = 0; hs <= 3; ++hs) {
            SCOPED_TRACE(testing::Message() << "stop bits " << stop << ", handshaking " << hs);
            pty.setXonXoff();
            ASSERT_TRUE(port.open(pty.devicePath(), platform::LineSettingsText(stop), hs))
                << port.errorString().toStdString();
            EXPECT_EQ(pty.stopBits(), stop);
            EXPECT_EQ(pty.handshaking(), hs & platform::HandshakeRtsCts);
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
    EXPECT_EQ(port.failure().device, "/dev/no-such-serial-device");
    EXPECT_EQ(port.failure().systemError, ENOENT);
    PtyPair pty;
    EXPECT_FALSE(port.open(pty.devicePath(), "9600,N,8,3", 0));
    EXPECT_FALSE(port.open(pty.devicePath(), "9600,N,8,1", 4));
    EXPECT_FALSE(port.open(QString(), "9600,N,8,1", 0));
}

// Opens `device` as this user and checks that the refusal is reported as one of
// permission, with the device and the advice about the group that owns it.
void ExpectPermissionRefused(const QString& device) {
    platform::HostSerialPort port;
    ASSERT_FALSE(port.open(device, "9600,N,8,1", 0));
    const platform::PortFailure& failure = port.failure();
    EXPECT_EQ(failure.device, device);
    EXPECT_EQ(failure.systemError, EACCES);
    const QString text = radiolink::PortFailureText(failure, 3, 1);
    std::cout << text.toStdString() << std::endl;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Device %1: ").arg(device))) << text.toStdString();
    EXPECT_TRUE(text.contains("You are not allowed to use this serial device")) << text.toStdString();
    EXPECT_TRUE(text.contains("log out and in again")) << text.toStdString();
}

// A device the user may not open: a pseudo-terminal with mode 000. Root may open it all
// the same, so as root the check runs again as user "nobody", when setpriv can do that.
TEST(SerialPortOverPty, DeviceTheUserMayNotOpenIsReportedAsAPermissionError) {
    if (const QByteArray probe = qgetenv("ZT_PERMISSION_PROBE_DEVICE"); !probe.isEmpty()) {
        ExpectPermissionRefused(QString::fromLocal8Bit(probe));  // the run as "nobody"
        return;
    }
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    const QByteArray path = pty.devicePath().toLocal8Bit();
    struct stat before {};
    ASSERT_EQ(::stat(path.constData(), &before), 0);
    ASSERT_EQ(::chmod(path.constData(), 0), 0);
    const auto restore = qScopeGuard([&] { ::chmod(path.constData(), before.st_mode & 07777); });
    if (::geteuid() != 0) {
        ExpectPermissionRefused(pty.devicePath());
        return;
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        GTEST_SKIP() << "running as root without setpriv: no user here is refused the device";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZT_PERMISSION_PROBE_DEVICE"), pty.devicePath());
    child.setProcessEnvironment(env);
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                          QStringLiteral("--gtest_filter=SerialPortOverPty.DeviceTheUserMay*")});
    // No time limit of its own: ctest's limit on the whole run ends a child that hangs.
    if (!child.waitForStarted() || !child.waitForFinished(-1) ||
        child.exitStatus() != QProcess::NormalExit)
        GTEST_SKIP() << "the check could not run as user nobody";
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    if (child.exitCode() != 0 && !output.contains(QLatin1String("[ RUN      ]")))
        GTEST_SKIP() << "user nobody cannot run the test program: "
                     << child.readAllStandardError().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("You are not allowed to use this serial device")) << output.toStdString();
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
    // 10 bytes at 9600 baud, 10 bits each: 10.4 ms on the wire. A busy machine can only
    // add to that; the upper limit catches a pace off by a unit (a thousandfold), which
    // no load makes.
    EXPECT_GE(timer.nsecsElapsed(), 10'000'000);
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_NEAR(line.wireTime().count(), 10 * 10.0 / 9600, 1e-6);
}

}  // namespace
