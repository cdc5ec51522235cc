#pragma once
// The serial settings kept in `mysetup.ini` (language folder, section "language").
#include <QString>

namespace radiolink {

struct PortSettings;

QString MySetupFile(const QString& programDir);
// "comPort" only, as the port dialog stores it.
bool SaveCommPort(const QString& programDir, int port);
// "comPort", "Handshaking" and "StopBit", as the port search stores them.
bool SaveCommSettings(const QString& programDir, const PortSettings& settings);

}  // namespace radiolink
