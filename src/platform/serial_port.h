#pragma once
// The serial line to the radio, with the receive contract the link is built on:
// received bytes collect in an input buffer and are handed to the receive handler
// only once at least the receive threshold has arrived, all of them at once.
// A threshold of 0 hands nothing over.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class QSerialPort;

namespace platform {

// The line settings text of a port: "9600,N,8," followed by the stop bits.
QString LineSettingsText(int stopBits);

// The stored handshaking modes: 0 none, 1 XON/XOFF, 2 RTS/CTS, 3 RTS/CTS together with
// XON/XOFF. The line applies only their hardware part: the exchange is binary, so XON and
// XOFF could only ever swallow data bytes.
enum Handshaking : int { HandshakeNone = 0, HandshakeXonXoff = 1, HandshakeRtsCts = 2,
                         HandshakeRtsCtsXonXoff = 3 };

// Why the port last failed to open or to send: what the user is told beside message 2002.
struct PortFailure {
    QString device;       // the device path tried; empty when the port has no device
    int systemError = 0;  // the system's error number (errno), 0 when it gave none
    QString reason;       // the system's words for it
    QString deviceGroup;  // the group that owns the device, when known
};

class SerialPort {
public:
    using ReceiveHandler = std::function<void(const QByteArray&)>;

    virtual ~SerialPort() = default;

    // Opens the device with a settings text such as "9600,N,8,1" and a handshaking mode 0-3;
    // the receive threshold starts at 1. False, with errorString(), when the device
    // cannot be opened or refuses a setting (the port is then closed).
    virtual bool open(const QString& devicePath, const QString& settings, int handshaking) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Sends the bytes; false when the port is closed or the write fails.
    virtual bool write(const QByteArray& bytes) = 0;
    virtual QString errorString() const = 0;
    // The last failed open or send.
    const PortFailure& failure() const { return failure_; }

    // Drops what waits to be sent and what has been received.
    virtual void clearBuffers() { input_.clear(); }
    void setReceiveThreshold(int bytes) { threshold_ = bytes; }
    int receiveThreshold() const { return threshold_; }
    int inBufferCount() const { return static_cast<int>(input_.size()); }
    void setReceiveHandler(ReceiveHandler handler) { handler_ = std::move(handler); }

protected:
    // Implementations pass every received byte through here.
    void bytesArrived(const QByteArray& bytes);
    void setFailure(PortFailure failure) { failure_ = std::move(failure); }
    void resetReceiveState() {
        input_.clear();
        threshold_ = 1;
    }

private:
    QByteArray input_;
    int threshold_ = 1;
    ReceiveHandler handler_;
    PortFailure failure_;
};

// Parses "9600,N,8,1": speed, parity N/E/O, data bits, stop bits 1 or 2.
struct LineSettings {
    int baud = 9600;
    char parity = 'N';
    int dataBits = 8;
    int stopBits = 1;
    static bool parse(const QString& text, LineSettings& out);
};

// A serial device of this machine (any tty, a pseudo-terminal included).
class HostSerialPort : public SerialPort {
public:
    HostSerialPort();
    ~HostSerialPort() override;

    bool open(const QString& devicePath, const QString& settings, int handshaking) override;
    void close() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;
    QString errorString() const override { return error_; }
    void clearBuffers() override;

private:
    bool fail(const QString& why, int systemError = 0);
    void readAvailable();

    std::unique_ptr<QSerialPort> port_;
    QString device_;  // the path last opened
    QString error_;
};

}  // namespace platform
