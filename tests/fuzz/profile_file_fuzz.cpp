// The settings-file reader and writer on arbitrary file contents.
//
// Input: a section, a key and a value (each a short string) and then the file.
// Properties: reading never fails, and a section read at once agrees with single reads.
// After a write of a well-formed entry the same read returns the value, a second entry
// keeps its value, and every other line of the file that is not blank keeps its bytes.
#include "fuzz_support.h"
#include "platform/profile_file.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool isTrimmed(const QString& s) { return s == s.trimmed(); }

bool wellFormedSection(const QString& s) {
    return !s.isEmpty() && isTrimmed(s) && !s.contains(QLatin1Char(']')) &&
           !s.contains(QLatin1Char('\n'));
}

bool wellFormedKey(const QString& k) {
    return !k.isEmpty() && isTrimmed(k) && !k.contains(QLatin1Char('=')) &&
           !k.contains(QLatin1Char('\n')) && !k.startsWith(QLatin1Char(';')) &&
           !k.startsWith(QLatin1Char('['));
}

bool wellFormedValue(const QString& v) {
    const bool quoted = v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"'));
    return isTrimmed(v) && !v.contains(QLatin1Char('\n')) && !quoted;
}

QString take(FuzzedDataProvider& input) {
    return QString::fromStdString(input.ConsumeRandomLengthString(24));
}

// The file's lines that are not blank, without a byte-order mark and without the
// carriage returns at their ends: a write may turn a line ending into the file's own.
QList<QByteArray> linesOf(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines;
    for (QByteArray line : bytes.split('\n')) {
        while (line.endsWith('\r'))
            line.chop(1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// A write replaces one line or adds at most two ("[section]" and the entry): all the
// others are still there, in order, byte for byte.
bool keepsOtherLines(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const qsizetype lostLines = before.size() - head - tail;
    const qsizetype newLines = after.size() - head - tail;
    return lostLines <= 1 && newLines <= 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString section = take(input);
    const QString key = take(input);
    const QString value = take(input);
    const QString otherSection = take(input);
    const QString otherKey = take(input);
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray original(rest.data(), qsizetype(rest.size()));

    const QString path = fuzz::ScratchDir() + QStringLiteral("/mysetup.ini");
    fuzz::WriteFile(path, original);

    const QString missing = QStringLiteral("\x01missing");
    const QString otherBefore = platform::GetProfileString(path, otherSection, otherKey, missing);
    // A whole section read at once gives what the single reads give.
    FUZZ_CHECK(platform::GetProfileSection(path, otherSection).value(otherKey.toCaseFolded(), missing) ==
               otherBefore);

    if (!wellFormedSection(section) || !wellFormedKey(key) || !wellFormedValue(value))
        return 0;
    FUZZ_CHECK(platform::WriteProfileString(path, section, key, value));
    FUZZ_CHECK(platform::GetProfileString(path, section, key, missing) == value);
    const bool sameEntry = otherSection.compare(section, Qt::CaseInsensitive) == 0 &&
                           otherKey.compare(key, Qt::CaseInsensitive) == 0;
    if (!sameEntry)
        FUZZ_CHECK(platform::GetProfileString(path, otherSection, otherKey, missing) == otherBefore);
    FUZZ_CHECK(keepsOtherLines(linesOf(original), linesOf(fuzz::ReadFile(path))));
    return 0;
}
