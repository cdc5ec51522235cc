/*
 * Copies the 2-tone, 5-tone, alert and scan settings between the configuration and the memory
 * image, mostly through tables that pair a member pointer with its offset in an area and walk it
 * with PutFields/TakeFields. The 2-tone and 5-tone encoders run their work inside RunEncodingStep
 * and wrap each record and field in InRecord/InField with its place:: name. The 2-tone decoder
 * fills a fresh TwoToneSettings, and the 5-tone decoder fills a copy of the current
 * FiveToneSettings; each assigns its result back at the end. The alert and scan decoders write
 * straight into the configuration.
 */
#include "link/tone_codec.h"

#include "config/code_text.h"
#include "link/codec_support.h"
#include "link/memory_map.h"
#include "link/refusal_places.h"

namespace radiolink {
namespace {

constexpr int kTwoToneEntries = 24;
constexpr int kListEntries = 100;
constexpr int kInfoCodes = 16;
// The list record's packed digits run from +4 up to the name at +24: 20 bytes of two digits each
// give 40 digits.
constexpr int kListCodeDigits = 40;
constexpr int kPttIdCodeDigits = 24;  // 12 bytes before the next record starts
// One digit per byte from +3 up to the text at +16 leaves room for 12 digits (+3 to +14).
constexpr int kInfoCodeDigits = 12;
// Used when a stored or configured tone length lies outside 30 to 100 ms.
constexpr int kDefaultToneMs = 70;

// Where a 16-bit value sits in the 2-tone header, and in which byte order.
struct HeaderWord {
    uint16_t config::TwoToneSettings::*field;
    int offset;
    bool highFirst;
};

// The same table drives the encoder and the decoder, so the byte swap for tones A to D is undone
// symmetrically on reading.
constexpr HeaderWord kHeaderWords[] = {
    {&config::TwoToneSettings::DecodeTone1, 0x00, false},
    {&config::TwoToneSettings::DecodeTone2, 0x02, false},
    {&config::TwoToneSettings::DecodeDivisor1, 0x04, false},
    {&config::TwoToneSettings::DecodeDivisor2, 0x06, false},
    {&config::TwoToneSettings::ToneA, 0x10, true},
    {&config::TwoToneSettings::ToneB, 0x12, true},
    {&config::TwoToneSettings::ToneC, 0x14, true},
    {&config::TwoToneSettings::ToneD, 0x16, true},
};

using TwoTone = config::TwoToneSettings;
// These single bytes sit at 0x08 to 0x0F, between the decode words at 0x00 to 0x07 and tones A to
// D at 0x10 to 0x17.
constexpr FieldAt<TwoTone, uint8_t> kHeaderBytes[] = {
    {&TwoTone::DecodeResponse, 0x08}, {&TwoTone::EncodeList0, 0x09},
    {&TwoTone::EncodeList1, 0x0A},    {&TwoTone::EncodeList2, 0x0B},
    {&TwoTone::EncodeList3, 0x0C},    {&TwoTone::EncodeList4, 0x0D},
    {&TwoTone::Sidetone, 0x0E},       {&TwoTone::DecodeFormat, 0x0F},
};

// 5-tone settings that take one byte each, by offset in their area.
using FiveTone = config::FiveToneSettings;
// Offsets 5 to 9 hold the own ID digits and offset 20 the decode time, so they are left out here;
// offsets 11 to 14 follow the area's order, not the setting numbers.
constexpr FieldAt<FiveTone, uint8_t> kFiveToneBytes[] = {
    {&FiveTone::Setting0, 0},    {&FiveTone::Setting1, 1},   {&FiveTone::OwnStandard, 2},
    {&FiveTone::OwnIdLength, 3}, {&FiveTone::OwnToneMs, 4},  {&FiveTone::Setting12, 11},
    {&FiveTone::Setting13, 12},  {&FiveTone::Setting14, 13}, {&FiveTone::Setting11, 14},
};
// Held as int16_t in the configuration but one offset apart in the area; each entry carries the
// place handed to PutFields with it, and offset 20 is skipped for the decode time.
constexpr FieldAt<FiveTone, int16_t> kFiveToneWideBytes[] = {
    {&FiveTone::Setting15, 15, &place::FiveToneSetting15},
    {&FiveTone::Setting23, 16, &place::FiveToneSetting23},
    {&FiveTone::AniSeparator, 17, &place::AniSeparator},
    {&FiveTone::Setting19, 18, &place::FiveToneSetting19},
    {&FiveTone::Setting17, 19, &place::FiveToneSetting17},
    {&FiveTone::Setting21, 21, &place::FiveToneSetting21},
};
constexpr int kFiveToneOwnId = 5;
constexpr int kFiveToneDecodeTime = 20;

using Alert = config::AlertSettings;
constexpr FieldAt<Alert, uint8_t> kAlertBytes[] = {
    {&Alert::AlarmMode, 0}, {&Alert::CodeType, 1},    {&Alert::Code, 2},
    {&Alert::AlarmTime, 3}, {&Alert::TxTime, 4},      {&Alert::RxTime, 5},
    {&Alert::ChannelSelect, 6}, {&Alert::Cycle, 9},   {&Alert::AutoDetect, 10},
    {&Alert::PreAlertTime, 11}, {&Alert::LoneWorkTime, 12},
};
// Occupies offsets 7 and 8, which is why the byte table jumps from ChannelSelect at 6 to Cycle at
// 9.
constexpr FieldAt<Alert, int16_t> kAlertWords[] = {{&Alert::EmergencyChannel, 7}};

using Scan = config::ScanSettings;
constexpr FieldAt<Scan, uint8_t> kScanBytes[] = {
    {&Scan::ScanMode, 0}, {&Scan::PriorityMode, 1}, {&Scan::Revert, 2},   {&Scan::HangA, 3},
    {&Scan::HangB, 4},    {&Scan::RxResume, 5},     {&Scan::TxResume, 6}, {&Scan::ScanType, 7},
    {&Scan::StartTone, 8}, {&Scan::WaitCount, 9},
};
// Priority1 takes offsets 10 and 11, Priority2 offsets 12 and 13, right after WaitCount at 9.
constexpr FieldAt<Scan, int16_t> kScanWords[] = {{&Scan::Priority1, 10}, {&Scan::Priority2, 12}};

// 16-bit fields, low byte first, by their bit pattern.
template <class Record, std::size_t N>
void putWords(RadioImage& image, int base, const Record& record,
              const FieldAt<Record, int16_t> (&fields)[N]) {
    // The cast keeps the bit pattern, so -1 is stored as 0xFFFF.
    for (const auto& f : fields)
        image.setWord(base + f.offset, static_cast<uint16_t>(record.*f.field));
}

template <class Record, std::size_t N>
void takeWords(const RadioImage& image, int base, Record& record,
               const FieldAt<Record, int16_t> (&fields)[N]) {
    for (const auto& f : fields)
        record.*f.field = static_cast<int16_t>(image.wordAt(base + f.offset));
}

// A decoded DecodeFormat above this is replaced by 0.
constexpr int kMaxTwoToneFormat = 14;

uint16_t swapped(uint16_t v) {
    // Exchanges the two bytes, e.g. 0x1234 becomes 0x3412.
    return static_cast<uint16_t>((v >> 8) | (v << 8));
}

void putWord(RadioImage& image, int address, uint16_t value, bool highFirst) {
    // setWord stores low byte first, so swapping beforehand puts the high byte first in the image.
    image.setWord(address, highFirst ? swapped(value) : value);
}

uint16_t takeWord(const RadioImage& image, int address, bool highFirst) {
    const uint16_t v = image.wordAt(address);
    return highFirst ? swapped(v) : v;
}

// A usage flag: 0 in use (its bit cleared), 1 not in use (the bit keeps its fill).
void markUsage(RadioImage& image, int base, int entry, int flag) {
    // Nothing here sets a bit, so an entry reads as unused only if its bit already holds the fill
    // before the step.
    if (BitOf(flag) == 0)
        image.setBit(base, entry, false);
}

// `code` filled with "E" to `length` characters and cut there.
QByteArray codeDigits(const QByteArray& raw, int length) {
    // E.g. "123" with length 5 becomes "123EE", and "1234567" with length 5 becomes "12345"; a
    // length of 0 gives an empty result.
    QByteArray t = config::CutAtNul(raw);
    while (t.size() < length)
        t.append('E');
    return t.left(length);
}

QByteArray digitText(uint8_t value) {
    // Upper-case hex without padding: 10 gives "A", but 0x1F gives the two characters "1F".
    return QByteArray::number(value, 16).toUpper();
}

int toneMsOrDefault(int ms) {
    // E.g. 45 stays 45, while 25 or 120 becomes 70.
    return ms >= 30 && ms <= 100 ? ms : kDefaultToneMs;
}

int infoCodeAddress(int i) {
    return map::kInfoCodes + map::kInfoCodeSize * i;
}

int listAddress(int k) {
    return map::kFiveToneList + map::kFiveToneEntrySize * k;
}

int twoToneAddress(int k) {
    return map::kTwoToneEntries + map::kTwoToneEntrySize * k;
}

}  // namespace

// ---- 2-tone ---------------------------------------------------------------------------

bool SetCommDataBy2Tone(CodecContext& ctx) {
    // Header words first, then header bytes, then the 24 entries with their usage bits.
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataBy2ToneError"), [&] {
        RadioImage& image = ctx.image();
        const config::TwoToneSettings& t = ctx.config().Signal.TwoTone;
        for (const HeaderWord& w : kHeaderWords)
            putWord(image, map::kTwoToneHeader + w.offset, t.*w.field, w.highFirst);
        PutFields(image, map::kTwoToneHeader, t, kHeaderBytes);
        for (int k = 0; k < kTwoToneEntries; ++k) {
            const config::TwoToneEntry& e = t.Entry[static_cast<std::size_t>(k)];
            const int a = twoToneAddress(k);
            // Entries are numbered from 1 for the place.
            InRecord(place::TwoToneEntry, k + 1, [&] {
                InField(place::InUse, [&] { markUsage(image, map::kTwoToneUsage, k, e.Flag); });
                // Entry divisors and tones are written low byte first, unlike tones A to D in the
                // header.
                image.setWord(a + 0, e.Divisor1);
                image.setWord(a + 2, e.Divisor2);
                image.setWord(a + 4, e.Tone1);
                image.setWord(a + 6, e.Tone2);
                // Name of up to 7 characters at +8, filled with spaces.
                PutFixedText(ctx, a + 8, 7, ' ', e.Name, place::Name);
            });
        }
    });
}

void GetCommDataBy2Tone(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    // A fresh record, so any member these areas do not carry takes the TwoToneSettings default
    // rather than its previous value.
    config::TwoToneSettings t;
    for (const HeaderWord& w : kHeaderWords)
        t.*w.field = takeWord(image, map::kTwoToneHeader + w.offset, w.highFirst);
    TakeFields(image, map::kTwoToneHeader, t, kHeaderBytes);
    if (t.DecodeFormat > kMaxTwoToneFormat)
        t.DecodeFormat = 0;
    for (int k = 0; k < kTwoToneEntries; ++k) {
        config::TwoToneEntry& e = t.Entry[static_cast<std::size_t>(k)];
        const int a = twoToneAddress(k);
        // A set bit reads as Flag 1 (not in use), a cleared bit as 0.
        e.Flag = image.bitAt(map::kTwoToneUsage, k) ? 1 : 0;
        e.Divisor1 = image.wordAt(a + 0);
        e.Divisor2 = image.wordAt(a + 2);
        e.Tone1 = image.wordAt(a + 4);
        e.Tone2 = image.wordAt(a + 6);
        e.Name.assign(TakeText(image, a + 8, 7));
    }
    ctx.config().Signal.TwoTone = t;
}

// ---- 5-tone records -------------------------------------------------------------------

void SetCommDataByInfoCode(CodecContext& ctx, const config::InfoCode& code, int address) {
    RadioImage& image = ctx.image();
    // More than 12 digits would run into the text at +16.
    if (code.Length > kInfoCodeDigits)
        Refuse(EncodeFault::TooLong, place::Code);
    // Record layout: function at +0, response at +1, length at +2, one digit value per byte from
    // +3, text at +16.
    image.set(address + 0, code.Function);
    image.set(address + 1, code.Response);
    image.set(address + 2, code.Length);
    // Short codes are padded with "E" up to Length, so each of the Length bytes gets a digit.
    const QByteArray digits = codeDigits(code.Code.raw(), code.Length);
    InField(place::Code, [&] {
        for (int j = 0; j < code.Length; ++j)
            image.set(address + 3 + j, static_cast<uint8_t>(HexDigitValue(digits[j])));
    });
    // Text of up to 7 characters filled with 0x00, unlike the space fill of names.
    PutFixedText(ctx, address + 16, 7, 0x00, code.Text, place::Text);
}

void SetCommDataByToneCode(CodecContext& ctx, const config::ToneCode& code, int address,
                           bool withName) {
    RadioImage& image = ctx.image();
    // A longer code would run into the name or the next record.
    if (code.Length > (withName ? kListCodeDigits : kPttIdCodeDigits))
        Refuse(EncodeFault::TooLong, place::Code);
    // Byte +0 is never written here; standard at +1, length at +2, tone length at +3, packed
    // digits from +4.
    image.set(address + 1, code.Standard);
    image.set(address + 2, code.Length);
    image.set(address + 3, static_cast<uint8_t>(toneMsOrDefault(code.ToneMs)));
    QByteArray digits = codeDigits(code.Code.raw(), code.Length);
    // An odd count is padded so the digits fill whole bytes: Length 5 gives "12345E", three bytes,
    // which the decoder reads back as (5 + 1) / 2 = 3 bytes cut to 5 digits.
    if (digits.size() % 2 == 1)
        digits.append('E');
    InField(place::Code, [&] { PutPackedDigits(image, address + 4, digits); });
    if (withName)
        PutFixedText(ctx, address + 24, 7, ' ', code.Name, place::Name);
}

void GetCommDataByInfoCode(CodecContext& ctx, config::InfoCode& code, int address) {
    const RadioImage& image = ctx.image();
    // A byte of 0xFF in the first three positions reads as 0.
    const auto notFF = [](uint8_t b) { return static_cast<uint8_t>(b == 0xFF ? 0 : b); };
    code.Function = notFF(image.at(address + 0));
    code.Response = notFF(image.at(address + 1));
    code.Length = notFF(image.at(address + 2));
    // Every byte gives at least one character: more than the field holds is never needed.
    QByteArray text;
    for (int j = 0; j < code.Length && j < static_cast<int>(decltype(code.Code)::Width); ++j)
        text += digitText(image.at(address + 3 + j));
    // Cutting to Length drops the extra characters that a byte above 0xF adds.
    code.Code.assign(text.left(code.Length));
    code.Text.assign(TakeText(image, address + 16, 7));
}

void GetCommDataByToneCode(CodecContext& ctx, config::ToneCode& code, int address, bool withName) {
    const RadioImage& image = ctx.image();
    code.Standard = image.at(address + 1);
    code.Length = image.at(address + 2);
    code.ToneMs = static_cast<uint8_t>(toneMsOrDefault(image.at(address + 3)));
    // Capped at 20 bytes: a Length of 0xFF would ask for 128 bytes but reads only 20, giving at
    // most 40 digits.
    const int bytes = std::min<int>((code.Length + 1) / 2, kListCodeDigits / 2);
    code.Code.assign(TakePackedDigits(image, address + 4, bytes).left(code.Length));
    if (withName)
        code.Name.assign(TakeText(image, address + 24, 7));
}

// ---- 5-tone ---------------------------------------------------------------------------

bool SetCommDataBy5Tone(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataBy5ToneError"), [&] {
        RadioImage& image = ctx.image();
        const config::RadioConfig& c = ctx.config();
        const config::FiveToneSettings& f = c.Signal.FiveTone;
        const int a = map::kFiveTone;
        // The settings bytes, the decode time and the own ID share the area at map::kFiveTone.
        InRecord(place::FiveToneSettings, [&] {
            PutFields(image, a, f, kFiveToneBytes);
            PutFields(image, a, f, kFiveToneWideBytes);
            // The decode time lives in the top-level configuration, not in FiveToneSettings.
            image.set(a + kFiveToneDecodeTime, c.FiveToneDecodeTime);

            // Only one '0' is appended: "123" with length 4 becomes "1230", but "12" with length 4
            // becomes "120" and the fourth digit is refused.
            QByteArray own = config::CutAtNul(f.OwnId.raw());
            if (own.size() < f.OwnIdLength)
                own.append('0');
            // All five digit bytes are written; positions at or past OwnIdLength get 0.
            for (int i = 0; i < 5; ++i) {
                int digit = 0;
                if (i < f.OwnIdLength) {
                    if (i >= own.size() || own[i] < '0' || own[i] > '9')
                        Refuse(EncodeFault::NotADigit, place::OwnId);
                    digit = own[i] - '0';
                }
                image.set(a + kFiveToneOwnId + i, static_cast<uint8_t>(digit));
            }
        });

        // The 16 user standard words are stored by bit pattern, low byte first.
        for (int i = 0; i < 16; ++i)
            image.setWord(map::kUserToneStandard + 2 * i,
                          static_cast<uint16_t>(f.UserToneStandard[static_cast<std::size_t>(i)]));
        InRecord(place::FiveTonePttIdBegin, [&] {
            SetCommDataByToneCode(ctx, f.PttIdBegin, map::kFiveTonePttIdBegin, false);
        });
        InRecord(place::FiveTonePttIdEnd, [&] {
            SetCommDataByToneCode(ctx, f.PttIdEnd, map::kFiveTonePttIdEnd, false);
        });
        // Info codes are numbered 1 to 16 for the place.
        for (int i = 0; i < kInfoCodes; ++i)
            InRecord(place::FiveToneDecodeEntry, i + 1, [&] {
                SetCommDataByInfoCode(ctx, f.Info[static_cast<std::size_t>(i)], infoCodeAddress(i));
            });
        for (int k = 0; k < kListEntries; ++k) {
            const config::ToneCode& entry = f.List[static_cast<std::size_t>(k)];
            // Only a flag of 0 clears the bit: any other flag leaves the entry unused.
            if (entry.Flag == 0)
                image.setBit(map::kFiveToneUsage, k, false);
            // The record is written whatever the flag, so an unused entry's contents still reach
            // the image.
            InRecord(place::FiveToneListEntry, k + 1,
                     [&] { SetCommDataByToneCode(ctx, entry, listAddress(k), true); });
        }
    });
}

void GetCommDataBy5Tone(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::RadioConfig& c = ctx.config();
    // A copy of the current settings, so any member these areas do not carry keeps its value.
    config::FiveToneSettings f = c.Signal.FiveTone;
    const int a = map::kFiveTone;
    TakeFields(image, a, f, kFiveToneBytes);
    TakeFields(image, a, f, kFiveToneWideBytes);
    c.FiveToneDecodeTime = image.at(a + kFiveToneDecodeTime);
    QByteArray own;
    // Each digit byte is written in decimal, so a byte above 9 gives two or three characters; the
    // loop stops once 6 characters are reached and the result is cut to 6.
    for (int i = 0; i < f.OwnIdLength && own.size() < 6; ++i)
        own += QByteArray::number(image.at(a + kFiveToneOwnId + i));
    f.OwnId.assign(own.left(6));
    for (int i = 0; i < 16; ++i)
        f.UserToneStandard[static_cast<std::size_t>(i)] =
            static_cast<int16_t>(image.wordAt(map::kUserToneStandard + 2 * i));
    GetCommDataByToneCode(ctx, f.PttIdBegin, map::kFiveTonePttIdBegin, false);
    GetCommDataByToneCode(ctx, f.PttIdEnd, map::kFiveTonePttIdEnd, false);
    for (int i = 0; i < kInfoCodes; ++i)
        GetCommDataByInfoCode(ctx, f.Info[static_cast<std::size_t>(i)], infoCodeAddress(i));
    for (int k = 0; k < kListEntries; ++k) {
        config::ToneCode& entry = f.List[static_cast<std::size_t>(k)];
        // A set bit reads as Flag 1 (not in use), matching the 2-tone entries.
        entry.Flag = image.bitAt(map::kFiveToneUsage, k) ? 1 : 0;
        GetCommDataByToneCode(ctx, entry, listAddress(k), true);
    }
    c.Signal.FiveTone = f;
}

// ---- Alert and scan -------------------------------------------------------------------

void SetCommDataByAlert(CodecContext& ctx) {
    const config::AlertSettings& s = ctx.config().Signal.Alert;
    // Byte fields and the word field do not overlap, so the order of the two writes does not
    // matter.
    PutFields(ctx.image(), map::kAlert, s, kAlertBytes);
    putWords(ctx.image(), map::kAlert, s, kAlertWords);
}

void GetCommDataByAlert(CodecContext& ctx) {
    // Decoded into the configuration in place: members not in the table keep their values.
    config::AlertSettings& s = ctx.config().Signal.Alert;
    TakeFields(ctx.image(), map::kAlert, s, kAlertBytes);
    takeWords(ctx.image(), map::kAlert, s, kAlertWords);
}

void SetCommDataByScan(CodecContext& ctx) {
    const config::ScanSettings& s = ctx.config().Signal.Scan;
    PutFields(ctx.image(), map::kScan, s, kScanBytes);
    putWords(ctx.image(), map::kScan, s, kScanWords);
}

void GetCommDataByScan(CodecContext& ctx) {
    config::ScanSettings& s = ctx.config().Signal.Scan;
    TakeFields(ctx.image(), map::kScan, s, kScanBytes);
    takeWords(ctx.image(), map::kScan, s, kScanWords);
}

}  // namespace radiolink
