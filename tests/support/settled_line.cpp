#include "support/settled_line.h"

#include "support/pty_radio.h"

namespace testing_support {

CountingSerialPort::CountingSerialPort() {
    // Every byte is passed on as it comes; this port keeps the receive threshold itself.
    port_.setReceiveHandler([this](const QByteArray& bytes) {
        received_[device_] += bytes.size();
        bytesArrived(bytes);
    });
}

bool CountingSerialPort::open(const QString& devicePath, const QString& settings,
                              int handshaking) {
    device_ = devicePath;
    resetReceiveState();
    const bool opened = port_.open(devicePath, settings, handshaking);
    setFailure(port_.failure());
    return opened;
}

void CountingSerialPort::close() {
    port_.close();
    resetReceiveState();
}

bool CountingSerialPort::write(const QByteArray& bytes) {
    const bool written = port_.write(bytes);
    if (written)
        sent_[device_] += bytes.size();
    else
        setFailure(port_.failure());
    return written;
}

void CountingSerialPort::clearBuffers() {
    SerialPort::clearBuffers();
    port_.clearBuffers();
}

SettledReplyTimer::SettledReplyTimer(std::function<bool()> settled)
    : settled_(std::move(settled)) {
    poll_.setInterval(1);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        if (!settled_())
            return;
        poll_.stop();
        tick();
    });
}

// The interval stands for the silence the link waits for: it has passed as soon as the
// line has settled.
void SettledReplyTimer::start(int) { poll_.start(); }

void SettledReplyTimer::stop() { poll_.stop(); }

SettledLine::SettledLine(PtyRadio& radio)
    : timer([this, &radio] {
          const QString device = port.device();
          return device != radio.devicePath() ||
                 radio.settled(port.sentTo(device), port.receivedFrom(device));
      }) {}

}  // namespace testing_support
