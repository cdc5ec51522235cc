#pragma once
// INI settings files read and written the way the program has always relied on:
// section and key names match without regard to case, values are trimmed and lose
// one pair of surrounding double quotes, anything missing gives the caller's default,
// and a write changes one line in place and keeps every other line as it was.
#include <QHash>
#include <QString>
#include <unordered_map>

namespace platform {

// The sections of a profile file, each with its keys and values. Section and key names
// are case-folded (QString::toCaseFolded), which matches names as the rules above do;
// sections of the same name make one, and of repeated keys the first counts.
// Standard maps, not QHash: they hash a QString without QHash's per-process seed, which
// costs several times less for the short names a language look-up hashes twice.
using ProfileSection = std::unordered_map<QString, QString>;
using ProfileSections = std::unordered_map<QString, ProfileSection>;

// The file's bytes as read from disk (UTF-8, with or without a byte-order mark, CRLF or LF
// line breaks) parsed into its sections. Every read of a profile file goes through here.
ProfileSections ParseProfile(const QByteArray& bytes);

// The value of `key` in `section`, names matched without regard to case; `defaultValue`
// when either is missing.
QString ProfileValue(const ProfileSections& sections, const QString& section, const QString& key,
                     const QString& defaultValue = QString());

QString GetProfileString(const QString& path, const QString& section, const QString& key,
                         const QString& defaultValue = QString());

// Every key of a section with its value, for a caller that needs many of them at once;
// keys are case-folded. A missing file or section gives no entries.
QHash<QString, QString> GetProfileSection(const QString& path, const QString& section);

// Returns false when the file could not be written.
bool WriteProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value);

}  // namespace platform
