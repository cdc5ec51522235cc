#pragma once
// INI settings files read and written the way the program has always relied on:
// section and key names match without regard to case, values are trimmed and lose
// one pair of surrounding double quotes, anything missing gives the caller's default,
// and a write changes one line in place and keeps every other line as it was.
#include <QHash>
#include <QString>

namespace platform {

QString GetProfileString(const QString& path, const QString& section, const QString& key,
                         const QString& defaultValue = QString());

// Every key of a section with its value, by the same rules as GetProfileString, for a
// caller that needs many of them at once. Keys are case-folded (QString::toCaseFolded);
// a missing file or section gives no entries.
QHash<QString, QString> GetProfileSection(const QString& path, const QString& section);

// Returns false when the file could not be written.
bool WriteProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);

}  // namespace platform
