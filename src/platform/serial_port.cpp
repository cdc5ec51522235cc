#include "platform/serial_port.h"

#include <QSerialPort>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

QString LineSettingsText(int stopBits) { return QStringLiteral("9600,N,8,%1").arg(stopBits); }

namespace {

// The exchange is binary and every byte value occurs in it, 0x11 and 0x13 among them:
// software flow control would take those for XON and XOFF and swallow them. A mode
// keeps only its hardware part.
QSerialPort::FlowControl LineFlowControl(int handshaking) {
    return handshaking == HandshakeRtsCts || handshaking == HandshakeRtsCtsXonXoff
               ? QSerialPort::HardwareControl
               : QSerialPort::NoFlowControl;
}

}  // namespace

void SerialPort::bytesArrived(const QByteArray& bytes) {
    input_.append(bytes);
    if (threshold_ <= 0 || input_.size() < threshold_)
        return;
    const QByteArray answer = std::exchange(input_, QByteArray());
    if (handler_)
        handler_(answer);
}

bool LineSettings::parse(const QString& text, LineSettings& out) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    bool okBaud = false, okData = false, okStop = false;
    LineSettings s;
    s.baud = parts[0].trimmed().toInt(&okBaud);
    const QString parity = parts[1].trimmed().toUpper();
    s.dataBits = parts[2].trimmed().toInt(&okData);
    s.stopBits = parts[3].trimmed().toInt(&okStop);
    if (!okBaud || s.baud <= 0 || !okData || s.dataBits < 5 || s.dataBits > 8 || !okStop ||
        (s.stopBits != 1 && s.stopBits != 2) || parity.size() != 1 ||
        !QStringLiteral("NEO").contains(parity))
        return false;
    s.parity = parity[0].toLatin1();
    out = s;
    return true;
}

namespace {

// The group that owns a device: the one a user joins to be allowed to use it.
QString groupOf(const QString& devicePath) {
    struct stat info {};
    if (::stat(devicePath.toLocal8Bit().constData(), &info) != 0)
        return {};
    const group* owner = ::getgrgid(info.st_gid);
    return owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
}

// Why an open failed, as an error number. The serial port class folds several causes
// into one error code, so the device is asked directly first: a missing device or one
// the user may not use says so; a device the user may use that still refused is taken
// by another program (its lock file, or its exclusive mode).
int causeOfFailedOpen(const QString& devicePath, QSerialPort::SerialPortError error) {
    if (::access(devicePath.toLocal8Bit().constData(), R_OK | W_OK) != 0)
        return errno;
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return ENOENT;
    case QSerialPort::PermissionError: return EBUSY;
    default: return 0;
    }
}

}  // namespace

HostSerialPort::HostSerialPort() : port_(std::make_unique<QSerialPort>()) {
    QObject::connect(port_.get(), &QSerialPort::readyRead, [this] { readAvailable(); });
}

HostSerialPort::~HostSerialPort() = default;

bool HostSerialPort::fail(const QString& why, int systemError) {
    error_ = why;
    setFailure({device_, systemError, why, device_.isEmpty() ? QString() : groupOf(device_)});
    port_->close();
    return false;
}

bool HostSerialPort::open(const QString& devicePath, const QString& settings, int handshaking) {
    close();
    error_.clear();
    setFailure({});
    device_ = devicePath;
    LineSettings line;
    if (!LineSettings::parse(settings, line))
        return fail(QStringLiteral("Invalid line settings \"%1\"").arg(settings));
    if (handshaking < HandshakeNone || handshaking > HandshakeRtsCtsXonXoff)
        return fail(QStringLiteral("Invalid handshaking mode %1").arg(handshaking));
    if (devicePath.isEmpty())
        return fail(QStringLiteral("No device for this port"));

    port_->setPortName(devicePath);
    port_->setBaudRate(line.baud);
    port_->setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits));
    port_->setParity(line.parity == 'E'   ? QSerialPort::EvenParity
                     : line.parity == 'O' ? QSerialPort::OddParity
                                          : QSerialPort::NoParity);
    port_->setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_->setFlowControl(LineFlowControl(handshaking));
    if (!port_->open(QIODevice::ReadWrite)) {
        const int cause = causeOfFailedOpen(devicePath, port_->error());
        return fail(cause ? QString::fromLocal8Bit(std::strerror(cause)) : port_->errorString(), cause);
    }
    resetReceiveState();
    return true;
}

void HostSerialPort::close() {
    if (port_->isOpen())
        port_->close();
    resetReceiveState();
}

bool HostSerialPort::isOpen() const { return port_->isOpen(); }

bool HostSerialPort::write(const QByteArray& bytes) {
    if (!port_->isOpen())
        return false;
    if (port_->write(bytes) != bytes.size()) {
        error_ = port_->errorString();
        setFailure({device_, 0, error_, {}});
        return false;
    }
    port_->flush();  // out now, not at the next turn of the event loop
    return true;
}

void HostSerialPort::clearBuffers() {
    SerialPort::clearBuffers();
    if (port_->isOpen())
        port_->clear(QSerialPort::AllDirections);
}

void HostSerialPort::readAvailable() { bytesArrived(port_->readAll()); }

}  // namespace platform
