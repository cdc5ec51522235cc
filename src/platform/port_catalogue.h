#pragma once
// The machine's serial ports as the program names them: "COM" followed by a number.
// Linux device names say nothing about which adapter is which after a re-plug, so the
// host catalogue keeps the number of every device it has seen in a small bindings
// file; any device path (an unusual adapter, a pseudo-terminal) can be bound to a
// number there by hand.
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct OsVersion;

struct SerialPortInfo {
    int number;           // shown as "COM<number>"
    QString devicePath;   // e.g. "/dev/ttyUSB0"
    QString description{};  // what the system calls the adapter, when it knows
    friend bool operator==(const SerialPortInfo&, const SerialPortInfo&) = default;
};

class PortCatalogue {
public:
    virtual ~PortCatalogue() = default;
    virtual std::vector<SerialPortInfo> ports() const = 0;  // ascending by number
};

// The device path of COM<number>, when that port is listed.
std::optional<QString> DevicePathOf(const PortCatalogue& catalogue, int number);

// The serial devices of this machine. Bindings file: section "Ports", keys "COM<n>",
// values device paths. A device met for the first time gets the lowest free number and
// keeps it; a bound path is listed while it exists.
class HostPortCatalogue : public PortCatalogue {
public:
    explicit HostPortCatalogue(QString bindingsFile);

    std::vector<SerialPortInfo> ports() const override;

    // Binds devicePath to COM<number>, dropping earlier bindings of either. False when
    // the number is outside 1..255 or the file cannot be written.
    bool bind(int number, const QString& devicePath);

    const QString& bindingsFile() const { return bindingsFile_; }

private:
    QString bindingsFile_;
};

// Where the host catalogue keeps its bindings: one file per user, shared by both programs.
QString DefaultPortBindingsFile();

// "COM<number>": how a port is named in lists and settings files.
QString ComPortName(int number);

// The port list routines both programs share, in the catalogue's (ascending) order
// (the list box form is LoadComPortList in controls/port_list.h).
bool IsComPortPresent(const PortCatalogue& catalogue, int number);
int16_t GetFirstComPort(const PortCatalogue& catalogue);
std::vector<int16_t> ListComPortNumbers(const PortCatalogue& catalogue);

// Which COM numbers the program offers and searches on this system. Windows 6.0 lists
// ports the program cannot check: there the port dialog offers COM1 to COM255 and the
// search tries COM1 to COM16, listed or not, and a saved port stands unchecked. Everywhere
// else the catalogue decides all three.
class ComPortRule {
public:
    explicit ComPortRule(const OsVersion& os);

    // True where the catalogue's list counts: start-up checks the saved port against it
    // and the port dialog shows it, refreshed while open.
    bool followsCatalogue() const { return !fixedNumbers_; }
    // What the port dialog offers where the catalogue does not count.
    std::vector<int16_t> fixedDialogPorts() const;
    // The numbers the port search tries, in order.
    std::vector<int16_t> searchedPorts(const PortCatalogue& catalogue) const;
    // The port in force after start-up: the saved one when it is listed or the list does
    // not count, else the first listed port (0 when there is none).
    int16_t startUpPort(int16_t saved, const PortCatalogue& catalogue) const;

private:
    bool fixedNumbers_;
};

}  // namespace platform
