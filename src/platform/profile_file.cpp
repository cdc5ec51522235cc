#include "platform/profile_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>

namespace platform {
namespace {

// The file's lines as text for matching names, and as the bytes they were read from:
// a write puts back every line it does not change byte for byte, even one that is not
// valid UTF-8 (a file saved in a code page by another editor).
struct Lines {
    QStringList lines;
    QList<QByteArray> raw;
    QByteArray eol = "\r\n";
    bool bom = false;
};

QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Lines splitLines(QByteArray bytes) {
    Lines result;
    result.bom = bytes.startsWith("\xEF\xBB\xBF");
    if (result.bom)
        bytes.remove(0, 3);
    if (!bytes.contains("\r\n") && bytes.contains('\n'))
        result.eol = "\n";
    result.raw = bytes.split('\n');
    for (QByteArray& line : result.raw)
        if (line.endsWith('\r'))
            line.chop(1);
    if (!result.raw.isEmpty() && result.raw.last().isEmpty())
        result.raw.removeLast();  // the final line break
    for (const QByteArray& line : result.raw)
        result.lines.append(QString::fromUtf8(line));
    return result;
}

// "[name]" (surrounding blanks allowed) gives name; anything else gives a null string.
QString sectionName(const QString& line) {
    const QString t = line.trimmed();
    if (t.size() < 2 || !t.startsWith(QLatin1Char('[')))
        return QString();
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return QString();
    return t.mid(1, close - 1).trimmed();
}

bool isComment(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char(';'));
}

// The key of a "key=value" line, or a null string.
QString keyOf(const QString& line) {
    if (isComment(line))
        return QString();
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString();
    return line.left(eq).trimmed();
}

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The value of a "key=value" line: trimmed, one pair of surrounding quotes removed.
QString valueOf(const QString& line) {
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return value;
}

}  // namespace

ProfileSections ParseProfile(const QByteArray& bytes) {
    ProfileSections sections;
    ProfileSection* current = nullptr;  // lines before the first section belong to none
    for (const QString& line : splitLines(bytes).lines) {
        const QString name = sectionName(line);
        if (!name.isNull()) {
            current = &sections[name.toCaseFolded()];  // sections of one name make one
            continue;
        }
        const QString k = keyOf(line);
        if (!current || k.isNull())
            continue;
        const QString folded = k.toCaseFolded();
        if (!current->contains(folded))  // the first of repeated keys counts
            current->emplace(folded, valueOf(line));
    }
    return sections;
}

QString ProfileValue(const ProfileSections& sections, const QString& section, const QString& key,
                     const QString& defaultValue) {
    const auto inSection = sections.find(section.toCaseFolded());
    if (inSection == sections.end())
        return defaultValue;
    const auto found = inSection->second.find(key.toCaseFolded());
    return found == inSection->second.end() ? defaultValue : found->second;
}

QString GetProfileString(const QString& path, const QString& section, const QString& key,
                         const QString& defaultValue) {
    return ProfileValue(ParseProfile(readBytes(path)), section, key, defaultValue);
}

QHash<QString, QString> GetProfileSection(const QString& path, const QString& section) {
    const ProfileSections sections = ParseProfile(readBytes(path));
    const auto found = sections.find(section.toCaseFolded());
    return found == sections.end() ? QHash<QString, QString>()
                                   : QHash<QString, QString>(found->second.begin(), found->second.end());
}

bool WriteProfileString(const QString& path, const QString& section, const QString& key,
                        const QString& value) {
    Lines file = splitLines(readBytes(path));
    const QByteArray entry = (key + QLatin1Char('=') + value).toUtf8();

    qsizetype sectionStart = -1;  // index of the section's header line
    qsizetype lastEntry = -1;     // last non-blank line of the section
    bool inSection = false;
    bool written = false;
    for (qsizetype i = 0; i < file.lines.size() && !written; ++i) {
        const QString& line = file.lines[i];
        const QString name = sectionName(line);
        if (!name.isNull()) {
            if (inSection)
                break;
            inSection = sameName(name, section);
            if (inSection) {
                sectionStart = i;
                lastEntry = i;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!line.trimmed().isEmpty())
            lastEntry = i;
        const QString k = keyOf(line);
        if (!k.isNull() && sameName(k, key)) {
            file.raw[i] = entry;
            written = true;
        }
    }
    if (!written) {
        if (sectionStart >= 0) {
            file.raw.insert(lastEntry + 1, entry);
        } else {
            file.raw.append((QLatin1Char('[') + section + QLatin1Char(']')).toUtf8());
            file.raw.append(entry);
        }
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = file.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    bytes += file.raw.join(file.eol);
    bytes += file.eol;
    out.write(bytes);
    return out.commit();
}

}  // namespace platform
