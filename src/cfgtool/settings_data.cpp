/*
 * Converts between the SettingsData record and the SettingsImage byte copy. FixedWidth makes every
 * record text exactly its field's width. ReadImageText decodes a field up to its first 0x00 or
 * 0xFF, and PutTextToImage encodes whole characters, then zero-fills. GetDataByImage fills the
 * record and protection texts after a read; SetImageByData writes back only the band, five texts
 * and three flag bits before a write.
 */
#include "cfgtool/settings_data.h"

#include "cfgtool/protect_state.h"
#include "cfgtool/text_rules.h"
#include "config/code_text.h"
#include "platform/text_codec.h"

#include <QStringList>

namespace cfgtool {
namespace {

// Bit n of the byte, as 0 or 1.
int16_t bit(uint8_t byte, int n) {
    return static_cast<int16_t>((byte >> n) & 1);
}

}  // namespace

// Examples: FixedWidth("AB", 4, true) gives "AB", a NUL, then one space; "ABCDEF" at width 4 gives
// "ABCD" with no NUL, since it already fills the width.
QString FixedWidth(const QString& text, int width, bool withNul) {
    QString fixed = text.left(width);
    if (withNul && fixed.size() < width)
        fixed += QChar(u'\0');
    return fixed.leftJustified(width, QLatin1Char(' '));
}

QString RightTrimmed(const QString& text) {
    qsizetype end = text.size();
    // Only spaces are removed; a trailing NUL or tab stays.
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

QString FieldFromBox(const QString& text, int width) {
    return FixedWidth(RightTrimmed(text), width, false);
}

void InitSettingsData(SettingsData& data) {
    // The record is reset first, so the flags take their declared defaults before the texts are
    // filled.
    data = SettingsData{};
    for (const TextField& text : kDecodedTexts)
        data.*text.member = FixedWidth(QString(), text.width, true);
    data.VersionText = QStringLiteral("V2.00");
    data.ModelName = QStringLiteral("ZT319KE");
}

QString ReadImageText(const SettingsImage& image, const platform::TextCodec& codec, int address,
                      int width) {
    QByteArray bytes = image.bytes(address, width);
    qsizetype end = 0;
    // Stops at 0x00 or 0xFF, the area's two end markers; a field with neither runs its full width.
    while (end < bytes.size() && bytes[end] != '\0' && bytes[end] != '\xFF')
        ++end;
    bytes.truncate(end);
    // Decoding can give fewer characters than bytes, so the result is fixed to `width` characters
    // afterwards.
    return FixedWidth(config::CutAtNul(codec.decode(bytes)), width, true);
}

int BandAddress(const SettingsData& data) {
    // Any layout other than 1 uses 0x2D.
    return data.LayoutVersion == 1 ? kBandAddressLayout1 : kBandAddressLayout2;
}

void GetDataByImage(const SettingsImage& image, const platform::TextCodec& codec,
                    SettingsData& data, ProtectState& protect) {
    // The band is read at the address for the record's current LayoutVersion, which this function
    // does not change.
    data.Band = image.at(BandAddress(data));
    for (const TextField& text : kDecodedTexts)
        data.*text.member = ReadImageText(image, codec, text.address, text.width);
    const uint8_t features = image.at(kFeatureAddress);
    data.FiveTone = bit(features, 7);
    data.TwoTone = bit(features, 6);
    data.Dtmf = bit(features, 5);
    data.Scrambler = bit(features, 4);
    data.FactoryMode = bit(features, 3);
    data.FreqSet = bit(features, 2);
    const uint8_t status = image.at(kStatusAddress);
    data.Kill = bit(status, 0);
    data.Stun = bit(status, 1);
    protect.RadioQuestion = ReadImageText(image, codec, kQuestionAddress, kQuestionWidth);
    protect.RadioAnswer = ReadImageText(image, codec, kAnswerAddress, kAnswerWidth);
}

void SetImageByData(SettingsImage& image, const platform::TextCodec& codec,
                    const SettingsData& data) {
    image.set(BandAddress(data), static_cast<uint8_t>(data.Band));
    // Only these five texts are encoded; the serial number, dates and other read-only fields keep
    // the bytes the read left in the image.
    for (const TextField& text : {field::ProgramPassword, field::DealerCode, field::StockDate,
                                  field::SellDate, field::Seller})
        PutTextToImage(image, codec, text.address, config::CutAtNul(data.*text.member), text.width);
    const uint8_t features = image.at(kFeatureAddress);
    // Only bit 2 of 0x2E changes: 0xFB clears it and FreqSet's low bit is put back, so features
    // 0xE4 with FreqSet 0 become 0xE0.
    image.set(kFeatureAddress,
              static_cast<uint8_t>((features & 0xFB) | ((data.FreqSet & 1) << 2)));
    // 0x2F is rebuilt from kill and stun alone; for example, Stun 1 and Kill 0 give 0x02.
    image.set(kStatusAddress, static_cast<uint8_t>(((data.Stun & 1) << 1) | (data.Kill & 1)));
}

void PutTextToImage(SettingsImage& image, const platform::TextCodec& codec, int address,
                    const QString& text, int width) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is encoded as one character, so it is never split at the width limit.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                          text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
        const QByteArray code = CodeOfChar(codec, character).value_or(QByteArrayLiteral("?"));
        // Example: width 4 already holding three bytes and a two-byte character next: 3 + 2 > 4,
        // so encoding stops and one zero byte fills the field.
        if (bytes.size() + code.size() > width)
            break;  // a character goes whole or not at all
        bytes += code;
    }
    bytes.append(width - bytes.size(), '\0');
    // store refuses, changing nothing, when the field would run past 0xFF.
    image.store(address, bytes);
}

QString GetBandRangeText(int band) {
    static const QStringList kBand0 = {
        QStringLiteral("Rx(108 - 180 MHz) Tx(136 - 174 MHz)"), QStringLiteral("Rx(220 - 260 MHz)"),
        QStringLiteral("Rx(350 - 399 MHz)"), QStringLiteral("Rx(400 - 523 MHz) Tx(400 - 490 MHz)")};
    static const QStringList kBand1 = {
        QStringLiteral("Rx(108 - 180 MHz) Tx(144 - 146 MHz)"), QStringLiteral("Rx(220 - 260 MHz)"),
        QStringLiteral("Rx(350 - 399 MHz)"), QStringLiteral("Rx(400 - 523 MHz) Tx(430 - 440 MHz)")};
    // Only band 1 selects the second table; the four ranges become one text joined by CR LF.
    return (band == 1 ? kBand1 : kBand0).join(QStringLiteral("\r\n"));
}

}  // namespace cfgtool
