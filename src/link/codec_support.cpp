/*
 * Shared helpers for the memory-image encoders and decoders. A value the radio cannot hold is
 * refused by throwing EncodeError. RunEncodingStep catches it around a whole step, turns it into
 * one bilingual message box and clears CommDataOK. The other functions pack values into the image
 * as checked bytes, bit fields, one-byte-per-character text and pairs of hex digits per byte, and
 * read them back.
 */
#include "link/codec_support.h"

#include "config/app_title.h"
#include "config/code_text.h"
#include "config/message_tables.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace radiolink {
namespace {

// What is wrong, said of the place the message names before it.
config::BilingualText reasonText(EncodeFault fault) {
    // Each listed fault has an English and a Chinese phrase; any other value gives empty texts.
    switch (fault) {
    case EncodeFault::NotAFrequency:
        return {u"not a valid frequency", u"不是有效的频率"};
    case EncodeFault::NoSingleByte:
        return {u"holds a character the radio cannot store", u"含有对讲机无法保存的字符"};
    case EncodeFault::OutOfRange:
        return {u"outside the range the radio accepts", u"超出对讲机允许的范围"};
    case EncodeFault::NotADigit:
        return {u"holds a character that is not a valid digit", u"含有无效的数字字符"};
    case EncodeFault::TooLong:
        return {u"longer than the radio can store", u"超出对讲机可保存的长度"};
    case EncodeFault::UsedTwice:
        return {u"two channels have this number", u"有两个信道使用此编号"};
    case EncodeFault::BadCallId:
        return {u"not a valid number", u"不是有效的号码"};
    }
    return {u"", u""};
}

// The record, the field and the reason; a refusal that passed no naming scope still says
// what is wrong.
constexpr config::BilingualText kRecordFieldReason{u"%1, %2: %3.", u"%1，%2：%3。"};
constexpr config::BilingualText kRecordReason{u"%1: %2.", u"%1：%2。"};
// Stands in for the record name when the refusal carries none.
constexpr config::BilingualText kSomeValue{u"A value", u"有数值"};

constexpr char kHexDigits[] = "0123456789ABCDEF";

constexpr config::BilingualText kNothingWritten{
    u"Nothing has been written to the radio. Correct the data and write again.",
    u"未向对讲机写入任何数据。请更正数据后重新写入。"};

}  // namespace

void Refuse(EncodeFault fault) {
    // Throws with an empty place, so an OutOfRange refusal reads "A value: outside the range the
    // radio accepts."
    throw EncodeError{fault, {}};
}

void Refuse(EncodeFault fault, const config::BilingualText& field) {
    throw EncodeError{fault, {.field = &field}};
}

QString RefusalText(const EncodeError& error, int16_t langIndex) {
    const EncodePlace& place = error.place;
    QString record = place.record ? place.record->text(langIndex) : kSomeValue.text(langIndex);
    // A record text holding %1 takes the record number, so "Channel %1" with number 12 gives
    // "Channel 12".
    if (record.contains(QLatin1String("%1")))
        record = record.arg(place.number);
    const QString reason = reasonText(error.fault).text(langIndex);
    // With a field the message reads "record, field: reason."; without one it reads "record:
    // reason."
    if (place.field)
        return kRecordFieldReason.text(langIndex).arg(record, place.field->text(langIndex), reason);
    return kRecordReason.text(langIndex).arg(record, reason);
}

bool RunEncodingStep(CodecContext& ctx, const QString& message, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const EncodeError& error) {
        const int16_t lang = ctx.state.Language.LangIndex;
        ctx.prompts.messageBox(message + QStringLiteral("\r\n\r\n") +
                                   RefusalText(error, lang) + QStringLiteral("\r\n") +
                                   kNothingWritten.text(lang),
                               config::kAppTitle.toString(), platform::Buttons::Ok,
                               platform::Icon::Exclamation);
        ctx.comm.CommDataOK = 0;
        return false;
    }
}

uint8_t ByteOf(int value) {
    if (value < 0 || value > 255)
        Refuse(EncodeFault::OutOfRange);
    return static_cast<uint8_t>(value);
}

uint8_t ByteOf(int value, const config::BilingualText& field) {
    return InField(field, [value] { return ByteOf(value); });
}

uint8_t BitOf(int value) {
    return PackBits({{value, 0, 1}});
}

uint8_t PackBits(std::initializer_list<BitField> fields) {
    int sum = 0;
    for (const BitField& f : fields) {
        // Each value must fit its width (0 to 2^width - 1), and ByteOf refuses a sum above 255,
        // such as one from a shift past bit 7. The fields {3, 0, 2} and {1, 4, 1} give 3 + 16 =
        // 19.
        if (f.value < 0 || f.value >= (1 << f.width))
            Refuse(EncodeFault::OutOfRange);
        sum += f.value << f.shift;
    }
    return ByteOf(sum);
}

QByteArray EncodableText(const QByteArray& raw, const platform::TextCodec& text) {
    const QByteArray bytes = config::CutAtNul(raw);
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; }))
        return bytes;
    // A byte above 0x7F may belong to a double-byte character; the radio holds one byte
    // per character.
    for (QChar ch : text.decode(bytes)) {
        const platform::TextCodec::Encoded code = text.encode(QString(ch));
        // Every character must re-encode to exactly one byte, so a double-byte or undecodable
        // character is refused. The bytes returned are the input, not the re-encoding.
        if (!code.ok() || code.bytes.size() != 1 || ch == QChar::ReplacementCharacter)
            Refuse(EncodeFault::NoSingleByte);
    }
    return bytes;
}

void PutText(RadioImage& image, int address, int width, const QByteArray& bytes, uint8_t pad) {
    if (bytes.size() > width)
        Refuse(EncodeFault::TooLong);
    // An empty text fills the whole width with 0x00 whatever pad is asked. Otherwise "AB" in width
    // 7 with pad ' ' is followed by five spaces.
    if (bytes.isEmpty())
        pad = 0x00;
    for (int i = 0; i < width; ++i)
        image.set(address + i, i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : pad);
}

QByteArray TakeText(const RadioImage& image, int address, int width, bool stopAtFF) {
    QByteArray bytes;
    for (int i = 0; i < width; ++i) {
        const uint8_t b = image.at(address + i);
        // Stops at the first 0x00, or at 0xFF when asked. Pad spaces are not stripped and come
        // back as part of the text.
        if (b == 0x00 || (stopAtFF && b == 0xFF))
            break;
        bytes.append(static_cast<char>(b));
    }
    return bytes;
}

int HexDigitValue(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // For '\0', strchr would find the string's terminator and give index 16, so NUL is excluded
    // before the search.
    const char* digit = upper != '\0' ? std::strchr(kHexDigits, upper) : nullptr;
    if (!digit)
        Refuse(EncodeFault::NotADigit);
    return static_cast<int>(digit - kHexDigits);
}

void PutPackedDigits(RadioImage& image, int address, const QByteArray& digits) {
    // Two digits make one byte, high nibble first, and an odd last digit is ignored. "14652000"
    // gives 0x14 0x65 0x20 0x00, and "FFFFFFFF" gives four 0xFF bytes.
    for (qsizetype j = 0; j + 1 < digits.size(); j += 2)
        image.set(address + static_cast<int>(j / 2),
                  static_cast<uint8_t>(HexDigitValue(digits[j]) * 16 + HexDigitValue(digits[j + 1])));
}

QByteArray TakePackedDigits(const RadioImage& image, int address, int count) {
    QByteArray text;
    text.reserve(count * 2);
    for (int i = 0; i < count; ++i) {
        const uint8_t b = image.at(address + i);
        // Digits come back as uppercase hex, so an erased 0xFF byte reads as "FF".
        text.append(kHexDigits[b >> 4]);
        text.append(kHexDigits[b & 0x0F]);
    }
    return text;
}

}  // namespace radiolink
