/*
 * Reads and writes keys of section "language" in mysetup.ini, in the program's folder. It also
 * turns a saved port value or a port list item into a port number, 0 for anything unusable.
 */
#include "cfgtool/tool_settings.h"

#include "platform/profile_file.h"

#include <QDir>

namespace cfgtool {
namespace {
const QString kSection = QStringLiteral("language");
}

QString ToolSettingsFile(const QString& programDir) {
    return QDir(programDir).filePath(QStringLiteral("mysetup.ini"));
}

QString ReadToolSetting(const QString& programDir, const QString& key) {
    return platform::GetProfileString(ToolSettingsFile(programDir), kSection, key).trimmed();
}

bool WriteToolSetting(const QString& programDir, const QString& key, const QString& value) {
    return platform::WriteProfileString(ToolSettingsFile(programDir), kSection, key, value);
}

// Five digits at most keeps the sum within int. For example, "32767" gives 32767, while "65535"
// passes the digit loop but exceeds INT16_MAX and gives 0.
int16_t ParsePortNumber(const QString& value) {
    if (value.isEmpty() || value.size() > 5)
        return 0;
    int number = 0;
    for (QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number <= INT16_MAX ? static_cast<int16_t>(number) : 0;
}

int16_t PortNumberOfItem(const QString& item) {
    // For example, "COM3" gives 3, and "COM" leaves an empty rest, which gives 0.
    return item.startsWith(QLatin1String("COM")) ? ParsePortNumber(item.mid(3)) : 0;
}

}  // namespace cfgtool
