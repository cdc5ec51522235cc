#pragma once
// An in-process serial port for link tests: devices are simulated radios (or silent
// lines) attached by path, and the line's traffic arrives as events on a virtual clock.
#include "platform/serial_port.h"
#include "support/simulated_radio.h"
#include "support/virtual_clock.h"

#include <map>
#include <vector>

namespace testing_support {

class SimulatedPort : public platform::SerialPort {
public:
    struct Opening {
        QString devicePath;
        QString settings;
        int handshaking;
    };

    explicit SimulatedPort(VirtualClock& clock) : clock_(clock) {}

    // A device that can be opened; radio nullptr is a line nobody answers on.
    void attach(const QString& devicePath, SimulatedRadio* radio) { devices_[devicePath] = radio; }
    // A device that refuses to open with the system error `error` (e.g. EACCES).
    void refuse(const QString& devicePath, int error) {
        devices_.erase(devicePath);
        refusals_[devicePath] = error;
    }
    // Paces the line at 9600 baud, 10 bits a byte, instead of delivering at once.
    bool paced = false;
    bool failWrites = false;

    bool open(const QString& devicePath, const QString& settings, int handshaking) override;
    void close() override;
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& bytes) override;
    QString errorString() const override { return error_; }

    // Bytes that arrive on the line now, from nowhere in particular.
    void inject(const QByteArray& bytes) { bytesArrived(bytes); }

    const std::vector<Opening>& openings() const { return openings_; }
    const std::vector<QByteArray>& written() const { return written_; }
    // Bytes the program received, delivered or still in the input buffer.
    int64_t receivedBytes() const { return received_; }

private:
    VirtualClock& clock_;
    std::map<QString, SimulatedRadio*> devices_;
    std::map<QString, int> refusals_;
    SimulatedRadio* radio_ = nullptr;
    bool open_ = false;
    int handshaking_ = 0;
    int stopBits_ = 1;
    uint64_t generation_ = 0;  // deliveries of an earlier opening are dropped
    int64_t lineFreeAt_ = 0;
    int64_t received_ = 0;
    QString error_;
    std::vector<Opening> openings_;
    std::vector<QByteArray> written_;
};

}  // namespace testing_support
