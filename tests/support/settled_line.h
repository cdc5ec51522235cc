#pragma once
// A real serial port and a reply timer for exchanges over pseudo-terminals whose outcome
// does not depend on the machine's speed. The port is the host's serial port class and
// counts the bytes that pass each way on every device; the timer lets the link's silence
// pass only once the line has settled: the far side has taken every byte the program sent
// and everything it answered has reached the program. A loaded machine can then neither
// turn a late answer into a missing one nor make a silent line cost real waiting.
#include "link/reply_timer.h"
#include "platform/serial_port.h"

#include <QHash>
#include <QTimer>
#include <functional>

namespace testing_support {

class PtyRadio;

class CountingSerialPort : public platform::SerialPort {
public:
    CountingSerialPort();

    bool open(const QString& devicePath, const QString& settings, int handshaking) override;
    void close() override;
    bool isOpen() const override { return port_.isOpen(); }
    bool write(const QByteArray& bytes) override;
    QString errorString() const override { return port_.errorString(); }
    void clearBuffers() override;

    // The device last opened, and the bytes sent to and received from a device so far.
    QString device() const { return device_; }
    int64_t sentTo(const QString& device) const { return sent_.value(device); }
    int64_t receivedFrom(const QString& device) const { return received_.value(device); }

private:
    platform::HostSerialPort port_;
    QString device_;
    QHash<QString, int64_t> sent_;
    QHash<QString, int64_t> received_;
};

class SettledReplyTimer : public radiolink::ReplyTimer {
public:
    // `settled` tells whether nothing more is on the way on the line now in use.
    explicit SettledReplyTimer(std::function<bool()> settled);
    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override { return poll_.isActive(); }

private:
    std::function<bool()> settled_;
    QTimer poll_;
};

// The port and reply timer of a program whose radio is `radio`, on its pseudo-terminal.
// Any other device is a line nobody answers on: its silence passes at once.
struct SettledLine {
    explicit SettledLine(PtyRadio& radio);
    CountingSerialPort port;
    SettledReplyTimer timer;
};

}  // namespace testing_support
