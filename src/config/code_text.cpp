/*
 * Pure text helpers for fixed-width fields, DTMF and 5-tone codes, hexadecimal and octal texts and
 * number parsing. The 5-tone functions build on one another: Format5ToneCode asks
 * Is5ToneSelfIdCode which encoding applies, and both encodings run repeatEncode. Is5ToneSelfIdCode
 * also compares against Encode5ToneRepeat's output.
 */
#include "config/code_text.h"

#include "platform/numbers.h"

#include <limits>

namespace config {
namespace {

template <typename Text>
Text cutAtNul(Text text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == ' ')
        --end;
    text.truncate(end);
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// One pass that tests each character against `from1` first; a character matching neither is kept,
// and a character just written is not tested again.
QString replaceChars(QString text, QChar from1, QChar to1, QChar from2, QChar to2) {
    for (QChar& c : text) {
        if (c == from1)
            c = to1;
        else if (c == from2)
            c = to2;
    }
    return text;
}

// Writes "E" for every character equal to the one the result holds just before it.
// `keepFrom` (1-based position) and `keepTo` bound a run of positions copied unchanged.
QString repeatEncode(const QString& s, qsizetype keepFrom, qsizetype keepTo) {
    if (s.isEmpty())
        return QString();
    QString result(s.front());
    for (qsizetype i = 2; i <= s.size(); ++i) {
        const QChar c = s.at(i - 1);
        if (i >= keepFrom && i <= keepTo)
            result += c;
        else
            result += (c == result.at(i - 2)) ? QChar(u'E') : c;
    }
    return result;
}

constexpr qsizetype kNone = std::numeric_limits<qsizetype>::max();

bool isHexLetter(QChar c) {
    const char16_t u = c.toUpper().unicode();
    return u >= u'A' && u <= u'F';
}

}  // namespace

QString CutAtNul(const QString& text) { return cutAtNul(text); }
QByteArray CutAtNul(const QByteArray& bytes) { return cutAtNul(bytes); }

QString FileNameOfPath(const QString& path) {
    // lastIndexOf gives -1 for a missing separator, so with neither present mid(0) returns the
    // whole path.
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(slash + 1);
}

int32_t ValOrDefault(const QString& text, int32_t defaultValue) {
    if (!platform::IsNumeric(text))
        return defaultValue;
    const double value = platform::ToDouble(text);
    // Compare before converting: a value outside the 32-bit range has no rounding to speak of.
    if (!(value >= std::numeric_limits<int32_t>::min() - 0.5 &&
          value <= std::numeric_limits<int32_t>::max() + 0.5))
        return defaultValue;
    // The range test lets through up to half a unit past each limit, and rounding half to even can
    // still leave the range. 2147483647.5 rounds to 2147483648 and gives the default, while
    // -2147483648.5 rounds to -2147483648 and is kept. A NaN fails both comparisons above.
    const int64_t rounded = platform::RoundHalfEven(value);
    if (rounded < std::numeric_limits<int32_t>::min() || rounded > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int32_t>(rounded);
}

QString ByteToHex2(uint8_t value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString OctPadded(int16_t value, int width) {
    // The cast to uint16_t makes -1 print as "177777".
    return QStringLiteral("%1").arg(static_cast<uint16_t>(value), width, 8, QLatin1Char('0'));
}

QString DtmfToDisplay(const QString& stored) {
    return replaceChars(stored, u'E', u'*', u'F', u'#');
}

QString DtmfToStored(const QString& shown) {
    return replaceChars(shown, u'*', u'E', u'#', u'F');
}

QString Encode5ToneRepeat(const QString& code, const QString& preceding) {
    if (code.isEmpty())
        return QString();
    // An empty code returns empty whatever the preceding tone. A preceding tone is put in front so
    // the code's first digit becomes "E" when it equals that tone; that extra first character is
    // removed again below.
    const bool withPreceding = preceding != QLatin1String("X");
    QString s = CutAtNul(code);
    if (withPreceding)
        s.prepend(preceding);
    // The test runs on the text with any preceding tone in front; keepFrom 9 copies positions 9
    // onward unchanged.
    const bool keepTail = s.startsWith(QLatin1String("E1"));
    QString result = repeatEncode(s, keepTail ? 9 : kNone, kNone);
    if (withPreceding)
        result.remove(0, 1);
    return result;
}

QString InsertRepeatDigits(const QString& code) {
    if (code.size() == 11)
        return repeatEncode(code, 6, 7);
    return repeatEncode(code, kNone, kNone);
}

bool Is5ToneSelfIdCode(const QString& code, const QString& ownId) {
    const qsizetype length = code.size();
    // A data call's message digits may end like the own ID; they are a message all the same.
    if (length < 10 || code.startsWith(QLatin1String("E1")))
        return false;
    const auto sixthIsHexLetter = [&] { return isHexLetter(code.at(5)); };

    if (code.endsWith(QLatin1String("SelfID"))) {
        if (length == 11)
            return true;
        return length == 12 && sixthIsHexLetter();
    }
    if (ownId.size() != 5)
        return false;
    // The last five characters are matched three ways: as typed, repeat-encoded alone, and
    // repeat-encoded after the character before them. The last form can turn the ID's first digit
    // into "E". A code of 12 or more characters never passes this branch.
    const QString tail = code.right(5);
    const QString before(code.at(length - 6));
    if (tail != ownId && tail != Encode5ToneRepeat(ownId, QStringLiteral("X")) &&
        tail != Encode5ToneRepeat(ownId, before))
        return false;
    if (length == 10)
        return true;
    return length == 11 && sixthIsHexLetter();
}

QString Format5ToneCode(const QString& code, const QString& ownId) {
    if (Is5ToneSelfIdCode(code, ownId))
        return InsertRepeatDigits(code);
    return Encode5ToneRepeat(code, QStringLiteral("X"));
}

QChar CodeToChar(int code) {
    if (code >= 0 && code <= 9)
        return QChar(u'0' + code);
    if (code >= 10 && code <= 35)
        return QChar(u'A' + (code - 10));
    return QChar(u'\0');
}

int16_t CharToCode(QChar character) {
    const char16_t c = character.unicode();
    if (c >= u'0' && c <= u'9')
        return static_cast<int16_t>(c - u'0');
    if (c >= u'A' && c <= u'Z')
        return static_cast<int16_t>(c - u'A' + 10);
    return kOtherCharCode;
}

}  // namespace config
