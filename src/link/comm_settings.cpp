/*
 * Writes the serial port settings into mysetup.ini under the program directory, section
 * "language", each value stored as decimal text through the platform profile writer.
 * SaveCommSettings writes all three keys and returns true only when every write succeeded.
 */
#include "link/comm_settings.h"

#include "link/link_session.h"
#include "platform/profile_file.h"

namespace radiolink {
namespace {

const QString kSection = QStringLiteral("language");

// Each write rebuilds the file path from programDir, so callers only pass the directory.
bool store(const QString& programDir, const char* key, int value) {
    return platform::WriteProfileString(MySetupFile(programDir), kSection, QLatin1String(key),
                                        QString::number(value));
}

}  // namespace

QString MySetupFile(const QString& programDir) {
    return programDir + QStringLiteral("/language/mysetup.ini");
}

bool SaveCommPort(const QString& programDir, int port) { return store(programDir, "comPort", port); }

bool SaveCommSettings(const QString& programDir, const PortSettings& settings) {
    // Every write runs before the results are combined, so a failed port write does not keep the
    // other two keys from being stored.
    const bool port = SaveCommPort(programDir, settings.CommPortNo);
    const bool handshaking = store(programDir, "Handshaking", settings.CommHandshaking);
    const bool stopBits = store(programDir, "StopBit", settings.CommStopBits);
    return port && handshaking && stopBits;
}

}  // namespace radiolink
