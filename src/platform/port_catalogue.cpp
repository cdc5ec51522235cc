/*
 * Lists serial ports under COM numbers kept in a bindings file, and applies the per-system rules
 * for which numbers are offered. ports() reads the file's Ports section, lists the bound paths
 * that still exist, then gives each other reported device the lowest free number and writes that
 * binding back. bind() rewrites bindings by hand. The free functions and ComPortRule only query a
 * PortCatalogue.
 */
#include "platform/port_catalogue.h"

#include "platform/profile_file.h"
#include "platform/system_facts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <numeric>

namespace platform {

QString ComPortName(int number) { return QStringLiteral("COM%1").arg(number); }

namespace {

// Numbers above this are ignored when read, refused by bind and never handed out.
constexpr int MaxPortNumber = 255;
// Where the system's list does not count: what the port dialog offers and the search tries.
constexpr int16_t FixedDialogPorts = 255;
constexpr int16_t FixedSearchPorts = 16;
const QString PortsSection = QStringLiteral("Ports");

// COM1 to COM<count>.
std::vector<int16_t> firstNumbers(int16_t count) {
    std::vector<int16_t> numbers(count);
    std::iota(numbers.begin(), numbers.end(), int16_t{1});
    return numbers;
}

// The "COM<n>=path" lines of the bindings file's "Ports" section, by number.
std::map<int, QString> readBindings(const QString& file) {
    std::map<int, QString> bindings;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return bindings;
    bool inPorts = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // A header switches inPorts, matching the name between "[" and the first "]" without
            // regard to case; lines before any header are skipped.
            inPorts = line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed()
                          .compare(PortsSection, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inPorts || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (!key.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int number = key.mid(3).toInt(&ok);
        const QString path = line.mid(eq + 1).trimmed();
        // Lines with a non-numeric or out-of-range number or an empty value are ignored, which is
        // how bind clears a binding; among repeated keys the last line wins.
        if (ok && number >= 1 && number <= MaxPortNumber && !path.isEmpty())
            bindings[number] = path;
    }
    return bindings;
}

QString canonical(const QString& path) {
    // canonicalFilePath resolves links and is empty for a missing file, so the path itself is
    // compared then.
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

// A name that survives re-plugging: the adapter's /dev/serial/by-id link when it has
// one (it carries maker, model and serial number), else the device path itself.
QString stableNameOf(const QString& systemLocation, const QFileInfoList& byId) {
    const QString target = canonical(systemLocation);
    for (const QFileInfo& link : byId)
        if (canonical(link.absoluteFilePath()) == target)
            return link.absoluteFilePath();
    return systemLocation;
}

}  // namespace

std::optional<QString> DevicePathOf(const PortCatalogue& catalogue, int number) {
    for (const SerialPortInfo& port : catalogue.ports())
        if (port.number == number)
            return port.devicePath;
    return std::nullopt;
}

HostPortCatalogue::HostPortCatalogue(QString bindingsFile) : bindingsFile_(std::move(bindingsFile)) {}

std::vector<SerialPortInfo> HostPortCatalogue::ports() const {
    // The file is read on every call, so hand edits and bind() take effect at the next listing.
    std::map<int, QString> bindings = readBindings(bindingsFile_);
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    // The adapter's name as the system reports it, for a listed path.
    const auto descriptionOf = [&available](const QString& path) {
        const QString c = canonical(path);
        for (const QSerialPortInfo& info : available)
            if (canonical(info.systemLocation()) == c)
                return info.description();
        return QString();
    };

    std::vector<SerialPortInfo> result;
    QStringList taken;  // canonical paths already listed
    for (const auto& [number, path] : bindings) {
        // A missing bound device is not listed, but its number stays in bindings, so no new device
        // takes it and a re-plugged adapter gets it back.
        if (!QFileInfo::exists(path))
            continue;
        const QString c = canonical(path);
        // When two numbers name one device, the lower one lists it, since the map is walked in
        // ascending order.
        if (taken.contains(c))
            continue;
        taken << c;
        result.push_back({number, path, descriptionOf(path)});
    }

    const QFileInfoList byId =
        QDir(QStringLiteral("/dev/serial/by-id")).entryInfoList(QDir::System | QDir::Files);
    QStringList devices;
    for (const QSerialPortInfo& info : available)
        devices << info.systemLocation();
    devices.sort();  // first-time numbers follow device names, so they are reproducible
    for (const QString& device : devices) {
        if (taken.contains(canonical(device)))
            continue;
        int number = 1;
        // Lowest number not yet bound: with 1, 2 and 4 bound, a new device gets 3; once all 255
        // are used, further devices are not listed.
        while (bindings.count(number) && number <= MaxPortNumber)
            ++number;
        if (number > MaxPortNumber)
            break;
        const QString name = stableNameOf(device, byId);
        // Recording it locally makes the next new device in this call skip this number.
        bindings[number] = name;
        taken << canonical(device);
        result.push_back({number, name, descriptionOf(device)});
        // Kept for the next run; a read-only place only loses the memory, not the port.
        QDir().mkpath(QFileInfo(bindingsFile_).absolutePath());
        WriteProfileString(bindingsFile_, PortsSection, ComPortName(number), name);
    }

    // New devices fill gaps after the bound ones were appended: with 1 and 3 bound, a new COM2
    // ends up last until sorted.
    std::sort(result.begin(), result.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.number < b.number; });
    return result;
}

bool HostPortCatalogue::bind(int number, const QString& devicePath) {
    if (number < 1 || number > MaxPortNumber || devicePath.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(bindingsFile_).absolutePath());
    // Every other number bound to the same device is cleared with an empty value, leaving the
    // device under one number.
    for (const auto& [other, path] : readBindings(bindingsFile_))
        if (other != number && canonical(path) == canonical(devicePath))
            WriteProfileString(bindingsFile_, PortsSection, ComPortName(other), QString());
    // Only the final write decides the result.
    return WriteProfileString(bindingsFile_, PortsSection, ComPortName(number), devicePath);
}

QString DefaultPortBindingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ZT319KE/comports.ini");
}

bool IsComPortPresent(const PortCatalogue& catalogue, int number) {
    // Each of these calls ports(), which rereads the bindings file and may write new bindings.
    return DevicePathOf(catalogue, number).has_value();
}

int16_t GetFirstComPort(const PortCatalogue& catalogue) {
    const std::vector<SerialPortInfo> ports = catalogue.ports();
    // The first entry has the lowest number because ports() is ascending.
    return ports.empty() ? 0 : static_cast<int16_t>(ports.front().number);
}

std::vector<int16_t> ListComPortNumbers(const PortCatalogue& catalogue) {
    std::vector<int16_t> numbers;
    for (const SerialPortInfo& port : catalogue.ports())
        numbers.push_back(static_cast<int16_t>(port.number));
    return numbers;
}

ComPortRule::ComPortRule(const OsVersion& os) : fixedNumbers_(os.isWindows6_0()) {}

std::vector<int16_t> ComPortRule::fixedDialogPorts() const { return firstNumbers(FixedDialogPorts); }

std::vector<int16_t> ComPortRule::searchedPorts(const PortCatalogue& catalogue) const {
    return fixedNumbers_ ? firstNumbers(FixedSearchPorts) : ListComPortNumbers(catalogue);
}

int16_t ComPortRule::startUpPort(int16_t saved, const PortCatalogue& catalogue) const {
    // With fixed numbers the saved value is returned unchecked, even 0.
    if (fixedNumbers_ || IsComPortPresent(catalogue, saved))
        return saved;
    // Saved 5 not listed, ports 2 and 7: the result is 2.
    return GetFirstComPort(catalogue);
}

}  // namespace platform
