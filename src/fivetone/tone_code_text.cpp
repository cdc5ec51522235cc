/*
 * Moves code-list entries between their stored bytes and the grid. Showing classifies an entry as
 * ANI, data call, PTT-ID or plain code and builds its column texts. Collecting turns the entry's
 * text back into stored form with the current own ID filled in and sets Length. An own-ID change
 * rewrites the codes that carry the old ID. Stored text is read up to its first NUL and written
 * back as space-filled Latin-1.
 */
#include "fivetone/tone_code_text.h"

#include "config/code_text.h"

namespace fivetone {
namespace {

// A data call: "E1", the called ID, "E", then the message two hexadecimal digits a
// character.
constexpr qsizetype kDataCallHead = 8;
// A collected own-ID code that does not end in the marker loses its last five characters before
// the current own ID is appended.
constexpr qsizetype kOwnIdDigits = 5;

QString StoredText(const config::ToneCode& code) {
    return QString::fromLatin1(config::CutAtNul(code.Code.raw()));
}

void StoreCode(config::ToneCode& code, const QString& text) {
    code.Code.assign(text.toLatin1(), config::TextFill::SpaceFilled);
}

bool IsDataCall(const QString& trimmed) {
    // An "E1" code shorter than 8 characters lacks a full head and is not shown as a data call.
    return trimmed.startsWith(QLatin1String("E1")) && trimmed.size() >= kDataCallHead;
}

// The value of two hexadecimal digits, or -1 for anything else (a sign or a blank too).
int HexPair(const QString& pair) {
    const auto isHex = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    };
    if (pair.size() != 2 || !isHex(pair.at(0)) || !isHex(pair.at(1)))
        return -1;
    // Both characters are checked as hex first, so the result is always 0 to 255.
    return pair.toInt(nullptr, 16);
}

// The message characters after the head of a data call; a pair that is not two
// hexadecimal digits or no printable character shows as "?".
QString DataCallMessage(const QString& code, qsizetype trimmedLength) {
    QString message;
    // An odd trailing digit is ignored. A trimmed length of 13 gives (13 − 8) / 2 = 2 message
    // characters.
    for (qsizetype k = 0; k < (trimmedLength - kDataCallHead) / 2; ++k) {
        const int value = HexPair(code.mid(kDataCallHead + 2 * k, 2));
        // Only printable ASCII shows as itself: "41" shows "A", while "0A" shows "?".
        message += value >= 32 && value <= 126 ? QChar(value) : QChar(u'?');
    }
    return message;
}

bool HasPrefix(const QString& code, const char* prefix) {
    return code.startsWith(QLatin1String(prefix));
}

}  // namespace

QString PlainCodeText(const config::ToneCode& code) {
    QString text = StoredText(code).trimmed();
    // With Length 6, a stored "123" gives "123EEE" and a stored "1234567" gives "123456".
    if (text.size() > code.Length)
        text.truncate(code.Length);
    return text.leftJustified(code.Length, u'E');
}

QString Mid5ToneNoE(const QString& text, int start, int length) {
    QString result;
    for (int k = 0; k < length; ++k) {
        // `start` counts from 1, so start 1 reads index 0.
        const qsizetype at = start + k - 1;
        if (at < 0 || at >= text.size())
            continue;
        const QChar c = text.at(at);
        // The character before is read from the raw text, not the result. So "11E22" gives
        // "11122", while "1EE" gives "11E".
        result += (c == u'E' && at > 0) ? text.at(at - 1) : c;
    }
    return result;
}

QString DataCallText(const QString& calledId, const QString& gap, const QString& messageLabel,
                     const QString& message) {
    return calledId + gap + messageLabel + message;
}

ShownCode ShowListCode(const config::ToneCode& entry, const QString& ownId,
                       const SpecialCallTexts& texts) {
    // An unused entry gets a set but empty kind, so column 1 is cleared as well as column 2.
    if (entry.Flag != 0)
        return {QString(), QString()};
    const QString code = StoredText(entry);
    const QString trimmed = code.trimmed();
    if (trimmed.size() > 1) {
        if (config::Is5ToneSelfIdCode(code, ownId)) {
            // An 11-character own-ID code not ending in the marker is read as a 5-character called
            // ID and one separator at index 5. The separator is shown after the called ID.
            const bool separated = code.size() == 11 && !code.endsWith(kSelfIdMarker);
            return {QString(kAniKind), Mid5ToneNoE(code, 1, 5) + (separated ? code.mid(5, 1) : QString())};
        }
        if (IsDataCall(trimmed))
            return {texts.dataCall, DataCallText(Mid5ToneNoE(code, 3, 5), QString(8, u' '), texts.messageLabel,
                                                 DataCallMessage(code, trimmed.size()))};
        // An E6 code of at least 6 characters is a PTT-ID call, and its code column stays empty.
        if (HasPrefix(trimmed, "E6") && trimmed.size() >= 6)
            return {QString(kPttIdKind), QString()};
    }
    // Everything else, including codes of one character or less, shows as a plain code and leaves
    // column 1 as it is.
    return {std::nullopt, PlainCodeText(entry)};
}

void CollectListCode(config::ToneCode& entry, const QString& ownId) {
    QString code = StoredText(entry);
    if (code.size() > 2) {
        // E2 and E6 codes keep only their two-letter prefix and take the own ID after it.
        if (HasPrefix(code, "E2") || HasPrefix(code, "E6"))
            code = code.left(2) + ownId;
        if (config::Is5ToneSelfIdCode(code, ownId))
            code = code.chopped(code.endsWith(kSelfIdMarker) ? kSelfIdMarker.size() : kOwnIdDigits) + ownId;
        code = config::Format5ToneCode(code.trimmed(), ownId);
    }
    // Codes of two characters or less skip the formatting above and are only trimmed. Every code
    // is cut to the field width, and Length follows what is stored.
    code = code.trimmed().left(static_cast<qsizetype>(entry.Code.Width));
    StoreCode(entry, code);
    entry.Length = static_cast<uint8_t>(code.size());
}

void ReplaceSelfIDInCode(config::ToneCode& code, const QString& oldId, const QString& newId) {
    QString text = StoredText(code);
    // Empty and one-character codes are left untouched.
    if (text.trimmed().size() <= 1)
        return;
    if (HasPrefix(text, "E2") || HasPrefix(text, "E6"))
        text = text.left(2) + newId;
    if (config::Is5ToneSelfIdCode(text, oldId)) {
        const bool separated = text.size() == 11 && !text.endsWith(kSelfIdMarker);
        // The code is rebuilt from the called ID with its repeat tones written out, then the
        // separator if any, then the new ID.
        text = Mid5ToneNoE(text, 1, 5) + (separated ? text.mid(5, 1) : QString()) + newId;
    }
    StoreCode(code, text);
}

}  // namespace fivetone
