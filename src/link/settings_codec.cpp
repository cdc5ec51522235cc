/*
 * Moves the option, band, DTMF, communication book and event record settings between the
 * configuration and the radio image. The bool-returning Set... encoders run inside RunEncodingStep
 * with their own error key and wrap writes in InRecord and InField with the place names a refusal
 * reports. The Get... decoders read the same addresses back without refusing anything, correcting
 * some out-of-range values. Small layout tables (PackedCode, FlagBit, ItemByte) let each encoder
 * and its decoder walk the same positions.
 */
#include "link/settings_codec.h"

#include "config/code_text.h"
#include "config/comm_book_sort.h"
#include "link/codec_support.h"
#include "link/memory_map.h"
#include "link/refusal_places.h"
#include "platform/numbers.h"

namespace radiolink {
namespace {

// Returns a reference, so encoders read and decoders assign option item i in place.
int16_t& item(CodecContext& ctx, int i) {
    return ctx.config().Signal.Option.Item[static_cast<std::size_t>(i)];
}

// A 16-bit value from 0 to 65535 held in a 32-bit field.
uint16_t wordOf(int32_t value, const config::BilingualText& field) {
    // 65535 passes; -1 or 70000 is refused as out of range.
    if (value < 0 || value > 0xFFFF)
        Refuse(EncodeFault::OutOfRange, field);
    return static_cast<uint16_t>(value);
}

// ---- Packed DTMF codes ----------------------------------------------------------------

struct PackedCode {
    int digits;      // address of the first digit byte
    int length;      // address of the length byte
    int maxDigits;   // 24 or 14
    // When set, a text shorter than its length is padded with '0' digits before packing; the kill
    // and stun codes leave it off.
    bool padToLength;
    const config::BilingualText* name;  // "%1" stands for `number`
    // Record number put in place of "%1"; 0 for codes whose name has none.
    int number = 0;
};

// Digits pack two to a byte, so a 24-digit code takes 12 bytes and its length byte follows at +12;
// the 14-digit kill and stun codes put it at +7.
constexpr PackedCode kPttIdBegin{map::kDtmfPttIdBegin, map::kDtmfPttIdBegin + 12, 24, true,
                                 &place::DtmfPttIdBegin};
constexpr PackedCode kPttIdEnd{map::kDtmfPttIdEnd, map::kDtmfPttIdEnd + 12, 24, true,
                               &place::DtmfPttIdEnd};
constexpr PackedCode kKill{map::kDtmfKill, map::kDtmfKill + 7, 14, false, &place::DtmfKill};
constexpr PackedCode kStun{map::kDtmfStun, map::kDtmfStun + 7, 14, false, &place::DtmfStun};
// Code memories M1..M16.
constexpr PackedCode codeSlot(int i) {
    // Memory M(i+1) sits 16 bytes after memory M(i); M1 is i = 0.
    return {map::kDtmfCodes + 16 * i, map::kDtmfCodes + 16 * i + 12, 24, true, &place::DtmfCode,
            i + 1};
}

template <class Code>
void putPackedCode(RadioImage& image, const PackedCode& where, const Code& code) {
    // A length above the slot's maximum is stored as 0, so no digits are written.
    int n = code.Len > where.maxDigits ? 0 : code.Len;
    QByteArray t = config::CutAtNul(code.Text.raw());
    // With padding, Len 4 and "12" become "1200". Without it, as for a kill code, the same input
    // is refused below.
    if (where.padToLength)
        while (t.size() < n)
            t.append('0');
    if (t.size() % 2 == 1)
        t.append('0');
    image.set(where.length, ByteOf(n, place::CodeLength));
    // The length byte keeps the odd count, but the digit bytes are filled whole: Len 5 with
    // "12345" stores length 5 and packs "123450" into 3 bytes.
    if (n % 2 == 1)
        ++n;
    if (t.size() < n)
        Refuse(EncodeFault::NotADigit, place::Code);  // fewer digits than the length says
    InField(place::Code, [&] { PutPackedDigits(image, where.digits, t.left(n)); });
}

template <class Code>
void takePackedCode(const RadioImage& image, const PackedCode& where, Code& code) {
    // Mirrors the encoder: a length byte above the maximum reads as an empty code. Otherwise (n +
    // 1) / 2 bytes are unpacked and cut to n digits, e.g. 5 digits from 3 bytes.
    int n = image.at(where.length);
    if (n > where.maxDigits)
        n = 0;
    code.Len = static_cast<int16_t>(n);
    code.Text.assign(TakePackedDigits(image, where.digits, (n + 1) / 2).left(n));
}

// Visits the PTT ID begin and end, kill, stun and M1-M16 codes in that order, pairing each layout
// with its configuration field; the encoder and decoder both use it.
template <class Fn>
void forEachPackedCode(config::DtmfSettings& dtmf, Fn fn) {
    fn(kPttIdBegin, dtmf.PttIdBegin);
    fn(kPttIdEnd, dtmf.PttIdEnd);
    fn(kKill, dtmf.Kill);
    fn(kStun, dtmf.Stun);
    for (int i = 0; i < 16; ++i)
        fn(codeSlot(i), dtmf.Code[static_cast<std::size_t>(i)]);
}

// ---- Flag bytes -----------------------------------------------------------------------

// A 0/1 value at bit `bit` of a flag byte; `index` names it in its record.
struct FlagBit {
    // Option item number, one of the negative markers below, or a band settings element.
    int index;
    int bit;
};

// `name(index)` is the field a refusal names.
template <std::size_t N, class Value, class Name>
uint8_t packFlags(const FlagBit (&flags)[N], Value value, Name name) {
    // Values are added at their bit positions: in kOptionFlags0, items 21 and 19 set to 1 give 1 +
    // 4 = 5. Each value passes BitOf under the field name(index).
    int byte = 0;
    for (const FlagBit& f : flags)
        byte += InField(name(f.index), [&] { return BitOf(value(f.index)); }) << f.bit;
    return static_cast<uint8_t>(byte);
}

template <std::size_t N, class Store>
void unpackFlags(uint8_t byte, const FlagBit (&flags)[N], Store store) {
    for (const FlagBit& f : flags)
        store(f.index, Bits(byte, f.bit));
}

// Option flags: items by number; the beep volume and the external speaker share the bytes.
constexpr int kBeepVolume = -1;
// Negative, so they never clash with option item numbers, which index the item array from 0.
constexpr int kExternalSpeaker = -2;
// Bit 6 of both flag bytes is neither written nor read.
constexpr FlagBit kOptionFlags0[] = {{21, 0}, {20, 1}, {19, 2}, {18, 3},
                                     {kBeepVolume, 4}, {17, 5}, {16, 7}};
constexpr FlagBit kOptionFlags1[] = {{28, 0}, {27, 1}, {26, 2}, {25, 3},
                                     {kExternalSpeaker, 4}, {23, 5}, {22, 7}};

// Maps a flag index to the configuration field it is stored in.
int16_t& optionFlag(config::RadioConfig& c, int index) {
    if (index == kBeepVolume)
        return c.BeepVolume;
    if (index == kExternalSpeaker)
        return c.ExternalSpeaker;
    return c.Signal.Option.Item[static_cast<std::size_t>(index)];
}

const config::BilingualText& optionName(int index) {
    if (index == kBeepVolume)
        return place::BeepVolume;
    if (index == kExternalSpeaker)
        return place::ExternalSpeaker;
    return place::OptionItems[static_cast<std::size_t>(index)];
}

const config::BilingualText& bandSettingName(int index) {
    return place::BandSettingItems[static_cast<std::size_t>(index)];
}

// Option items that take one byte each, with their offset in the options area.
struct ItemByte {
    int first;
    int last;
    // Position of item `first` in the options area; the rest of the run follows it, one byte each.
    int offset;
};
// Items 0-13 go to offsets 0-13, item 15 to offset 15 and items 29-34 to offsets 20-25; e.g. item
// 31 lands at 20 + 31 - 29 = 22.
constexpr ItemByte kOptionBytes[] = {{0, 13, 0}, {15, 15, 15}, {29, 34, 20}};
// An item value of 3 is stored as 30 and decoded back as 30 / 10 = 3.
constexpr int kLongPressTime = 14;  // tenths of a second, stored x 10

// Band flags by element of the band settings.
constexpr FlagBit kBandFlags13[] = {{15, 1}, {14, 2}, {13, 3}, {12, 4}, {11, 5}, {10, 6}};
// Byte +13 holds elements 15 down to 10 in bits 1 to 6; byte +14 holds elements 18, 17, 16, 19 and
// 20 in bits 0 to 4.
constexpr FlagBit kBandFlags14[] = {{18, 0}, {17, 1}, {16, 2}, {19, 3}, {20, 4}};

// `which` is 1 or 2; any value other than 1 selects the second block.
int bandBlock(int which) {
    return which == 1 ? map::kBandSettings1 : map::kBandSettings2;
}

// Only the block whose number is the display style plus one carries the newest event record: style
// 0 picks block 1, style 1 picks block 2, and any other style picks neither.
bool carriesNewest(CodecContext& ctx, int which) {
    return which - 1 == item(ctx, config::OptionItem::DisplayStyle);
}

}  // namespace

// ---- Options --------------------------------------------------------------------------

bool SetCommDataByOption(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByOptionError"), [&] {
        InRecord(place::FunctionSettings, [&] {
            RadioImage& image = ctx.image();
            config::RadioConfig& c = ctx.config();
            const config::OptionSettings& o = c.Signal.Option;
            const int a = map::kOptions;
            for (const ItemByte& run : kOptionBytes)
                for (int i = run.first; i <= run.last; ++i)
                    image.set(a + run.offset + i - run.first, ByteOf(item(ctx, i), optionName(i)));
            image.set(a + kLongPressTime,
                      ByteOf(item(ctx, kLongPressTime) * 10, optionName(kLongPressTime)));
            const auto flag = [&](int index) { return static_cast<int>(optionFlag(c, index)); };
            image.set(a + 16, packFlags(kOptionFlags0, flag, optionName));
            image.set(a + 17, packFlags(kOptionFlags1, flag, optionName));
            InRecord(place::DtmfSettings, [&] {
                // These two DTMF timings live in the options area at offsets 18 and 19, but are
                // reported under the DTMF settings record.
                image.set(a + 18, ByteOf(c.Signal.Dtmf.PreSendDelay, place::PreSendDelay));
                image.set(a + 19, ByteOf(c.Signal.Dtmf.SendTime, place::SendTime));
            });
            image.set(a + 26, ByteOf(o.RfSquelch1, place::RfSquelchLeft));
            image.set(a + 27, ByteOf(o.RfSquelch2, place::RfSquelchRight));
            // Each scrambler value becomes a little-endian word at offsets 28-29 and 30-31.
            image.setWord(a + 28, wordOf(o.CustomScramble1, place::CustomScrambler1));
            image.setWord(a + 30, wordOf(o.CustomScramble2, place::CustomScrambler2));
            // Fixed-length texts: 14 bytes for the power-on text and 7 for the password, with fill
            // byte 0x00.
            PutFixedText(ctx, map::kPowerOnText, 14, 0x00, o.PowerOnText, place::PowerOnText);
            PutFixedText(ctx, map::kPowerOnPassword, 7, 0x00, o.PowerOnPassword,
                         place::PowerOnPassword);
        });
    });
}

void GetCommDataByOption(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::RadioConfig& c = ctx.config();
    config::OptionSettings& o = c.Signal.Option;
    const int a = map::kOptions;
    for (const ItemByte& run : kOptionBytes)
        for (int i = run.first; i <= run.last; ++i)
            item(ctx, i) = image.at(a + run.offset + i - run.first);
    item(ctx, kLongPressTime) = static_cast<int16_t>(image.at(a + kLongPressTime) / 10);
    const auto store = [&](int index, int bit) { optionFlag(c, index) = static_cast<int16_t>(bit); };
    unpackFlags(image.at(a + 16), kOptionFlags0, store);
    unpackFlags(image.at(a + 17), kOptionFlags1, store);
    c.Signal.Dtmf.PreSendDelay = image.at(a + 18);
    c.Signal.Dtmf.SendTime = image.at(a + 19);
    o.RfSquelch1 = image.at(a + 26);
    o.RfSquelch2 = image.at(a + 27);
    o.CustomScramble1 = image.wordAt(a + 28);
    o.CustomScramble2 = image.wordAt(a + 30);
    o.PowerOnPassword.assign(TakeText(image, map::kPowerOnPassword, 7));
    o.PowerOnText.assign(TakeText(image, map::kPowerOnText, 14));
}

// ---- Band blocks ----------------------------------------------------------------------

bool SetCommDataByBand(CodecContext& ctx, int which) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByBandError"), [&] {
        InRecord(place::BandSettings, which, [&] {
            RadioImage& image = ctx.image();
            const config::RadioConfig& c = ctx.config();
            // `which` counts from 1, so band settings record which - 1 is encoded.
            const auto& e = c.BandRec[static_cast<std::size_t>(which - 1)].BandSettings;
            const auto el = [&](int i) { return static_cast<int>(e[static_cast<std::size_t>(i)]); };
            const auto byte = [&](int i) { return ByteOf(el(i), bandSettingName(i)); };
            const int a = bandBlock(which);
            // Elements 0, 1 and 2 go to bytes +0 to +2, element 9 to +3, and elements 7 and 8 to
            // +10 and +11.
            image.set(a + 0, byte(0));
            image.set(a + 1, byte(1));
            image.set(a + 2, byte(2));
            image.set(a + 3, byte(9));
            // Elements 3 and 4 are cast to 16 bits without a range check: -1 is stored as 0xFFFF,
            // and the decoder's int16_t cast gives -1 back.
            image.setWord(a + 4, static_cast<uint16_t>(e[3]));
            image.setWord(a + 6, static_cast<uint16_t>(e[4]));
            if (carriesNewest(ctx, which))
                InRecord(place::EventRecords, [&] {
                    image.set(a + 8, ByteOf(c.EventRing.Newest, place::NewestRecord));
                });
            image.set(a + 9, ByteOf(c.PerBand[static_cast<std::size_t>(which - 1)],
                                    place::SpeakerRouting));
            image.set(a + 10, byte(7));
            image.set(a + 11, byte(8));
            image.set(a + 13, packFlags(kBandFlags13, el, bandSettingName));
            image.set(a + 14, packFlags(kBandFlags14, el, bandSettingName));
        });
    });
}

void GetCommDataByBand(CodecContext& ctx, int which) {
    const RadioImage& image = ctx.image();
    config::RadioConfig& c = ctx.config();
    auto& e = c.BandRec[static_cast<std::size_t>(which - 1)].BandSettings;
    const int a = bandBlock(which);
    const auto set = [&](int i, int value) { e[static_cast<std::size_t>(i)] = static_cast<int16_t>(value); };
    // A stored mode of 3 reads back as 2 for both sides; other values pass unchanged.
    const auto noThree = [](int v) { return v == 3 ? 2 : v; };
    set(0, image.at(a + 0));
    set(1, noThree(image.at(a + 1)));
    set(2, noThree(image.at(a + 2)));
    set(9, image.at(a + 3));
    set(3, static_cast<int16_t>(image.wordAt(a + 4)));
    set(4, static_cast<int16_t>(image.wordAt(a + 6)));
    if (carriesNewest(ctx, which))
        c.EventRing.Newest = image.at(a + 8);
    c.PerBand[static_cast<std::size_t>(which - 1)] = image.at(a + 9);
    set(7, image.at(a + 10));
    set(8, image.at(a + 11));
    unpackFlags(image.at(a + 13), kBandFlags13, set);
    unpackFlags(image.at(a + 14), kBandFlags14, set);
}

// ---- DTMF -----------------------------------------------------------------------------

bool SetCommDataByDTMF(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByDTMFError"), [&] {
        RadioImage& image = ctx.image();
        config::DtmfSettings& d = ctx.config().Signal.Dtmf;
        // A value outside low..high is replaced without refusal: a separator of 9 becomes 14, and
        // a group character of 16 becomes 255.
        const auto inRange = [](int v, int low, int high, int otherwise) {
            return static_cast<uint8_t>(v >= low && v <= high ? v : otherwise);
        };
        // Only a value above the limit falls back; a negative one is refused.
        const auto atMost = [](int v, int high, int otherwise, const config::BilingualText& field) {
            // A DecodeResponse of 5 is written as 0, while -1 goes to ByteOf.
            return v <= high ? ByteOf(v, field) : static_cast<uint8_t>(otherwise);
        };
        InRecord(place::DtmfSettings, [&] {
            image.set(map::kDtmf + 0, inRange(d.Separator, 10, 15, 14));
            image.set(map::kDtmf + 1, inRange(d.GroupChar, 10, 15, 255));
            image.set(map::kDtmf + 2, atMost(d.DecodeResponse, 2, 0, place::DecodeResponse));
            image.set(map::kDtmf + 4, atMost(d.FirstDigitDelay, 250, 0, place::FirstDigitDelay));
            image.set(map::kDtmf + 5, ByteOf(d.ResetTime, place::ResetTime));

            // A numeric ID is padded on the right to three characters, so "7" becomes "700", and
            // non-numeric text becomes "000". A longer number keeps its length, and only its first
            // three digits are written.
            QByteArray own = config::CutAtNul(d.OwnId.raw());
            if (platform::IsNumeric(QString::fromLatin1(own)))
                own = own.leftJustified(3, '0');
            else
                own = "000";
            for (int i = 0; i < 3; ++i) {
                if (own[i] < '0' || own[i] > '9')
                    Refuse(EncodeFault::NotADigit, place::OwnId);  // a number such as "1.5" or "-1"
                image.set(map::kDtmf + 7 + i, static_cast<uint8_t>(own[i] - '0'));
            }
            // The configuration keeps the normalised ID, so it shows what was written.
            d.OwnId.assign(own);

            image.set(map::kDtmf + 13, ByteOf(d.Sidetone, place::Sidetone));
            image.set(map::kDtmf + 14, ByteOf(d.PostSendDelay, place::PostSendDelay));
            image.set(map::kDtmf + 15, ByteOf(d.PauseTime, place::PauseTime));
        });
        forEachPackedCode(d, [&](const PackedCode& where, const auto& code) {
            // Each packed code is reported under its own record name and number.
            InRecord(*where.name, where.number, [&] { putPackedCode(image, where, code); });
        });
    });
}

void GetCommDataByDTMF(CodecContext& ctx) {
    RadioImage& image = ctx.image();
    // Decodes into a copy that replaces the DTMF settings only at the end.
    config::DtmfSettings d = ctx.config().Signal.Dtmf;
    const uint8_t separator = image.at(map::kDtmf + 0);
    d.Separator = separator >= 10 && separator <= 15 ? separator : 14;
    // 255 is "off": it reads back as itself so a read and a write leave it off.
    const uint8_t group = image.at(map::kDtmf + 1);
    d.GroupChar = (group >= 10 && group <= 15) || group == 255 ? group : 10;
    // An out-of-range byte is also set to 0 in the image, so image and configuration agree: a
    // decode response of 7 reads as 0.
    if (image.at(map::kDtmf + 2) > 2)
        image.set(map::kDtmf + 2, 0);
    d.DecodeResponse = image.at(map::kDtmf + 2);
    if (image.at(map::kDtmf + 4) > 250)
        image.set(map::kDtmf + 4, 0);
    d.FirstDigitDelay = image.at(map::kDtmf + 4);
    d.ResetTime = image.at(map::kDtmf + 5);
    QByteArray own;
    for (int i = 0; i < 3; ++i)
        own += QByteArray::number(image.at(map::kDtmf + 7 + i));
    // A digit byte above 9 makes a longer string, e.g. bytes 1, 12, 3 give "1123", and the ID
    // falls back to "000".
    d.OwnId.assign(own.size() == 3 ? own : QByteArray("000"));
    d.Sidetone = image.at(map::kDtmf + 13);
    d.PostSendDelay = image.at(map::kDtmf + 14);
    d.PauseTime = image.at(map::kDtmf + 15);
    forEachPackedCode(d, [&](const PackedCode& where, auto& code) {
        takePackedCode(image, where, code);
    });
    ctx.config().Signal.Dtmf = d;
}

// ---- Communication book ---------------------------------------------------------------

bool SetCommDataByDTMFCommuBook(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByDTMFCommuBookError"), [&] {
        config::RadioConfig& c = ctx.config();
        // SortCommBook reorders the book in the configuration itself; if it fails, the offending
        // entry is refused with its 1-based number.
        if (!config::SortCommBook(c)) {
            const int bad = config::UnsortableCommBookEntry(c);
            InRecord(place::BookEntry, bad + 1,
                     [&] { Refuse(EncodeFault::BadCallId, place::CallId); });
        }
        RadioImage& image = ctx.image();
        for (int i = 0; i < config::kCommBookEntries; ++i) {
            const config::CommBookEntry& entry = c.CommBook[static_cast<std::size_t>(i)];
            InRecord(place::BookEntry, i + 1, [&] {
                QByteArray id = config::CutAtNul(entry.CallId.raw());
                // A call ID that is not a number is written empty into its 8 bytes, with fill byte
                // 0x00.
                if (!platform::IsNumeric(QString::fromLatin1(id)))
                    id.clear();
                PutText(image, map::kBookCallIds + 8 * i, 8, id, 0x00);
                InField(place::Name, [&] {
                    const QByteArray name = EncodableText(entry.Name, ctx.text);
                    // The name is padded with spaces to 8 characters.
                    PutText(image, map::kBookNames + 8 * i, 8, name.leftJustified(8, ' '), ' ');
                });
            });
        }
    });
}

void GetCommDataByDTMFCommuBook(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    for (int i = 0; i < config::kCommBookEntries; ++i) {
        config::CommBookEntry& entry = ctx.config().CommBook[static_cast<std::size_t>(i)];
        QByteArray id;
        // At most the first 5 of the 8 call ID bytes are read, stopping at the first non-digit.
        for (int j = 0; j < 5; ++j) {
            const uint8_t b = image.at(map::kBookCallIds + 8 * i + j);
            if (b < '0' || b > '9')
                break;
            id.append(static_cast<char>(b));
        }
        entry.CallId.assign(id);
        // Up to 0xFF only; the NUL cut comes after the trailing spaces are removed.
        QByteArray name;
        for (int j = 0; j < 8; ++j) {
            const uint8_t b = image.at(map::kBookNames + 8 * i + j);
            if (b == 0xFF)
                break;
            name.append(static_cast<char>(b));
        }
        entry.Name.assign(config::CutAtNul(name).left(7));
        // Number is the entry's 0-based slot.
        entry.Number = static_cast<int16_t>(i);
    }
}

// ---- Event records --------------------------------------------------------------------

void SetCommDataByNote(CodecContext& ctx) {
    // Not wrapped in RunEncodingStep and returns nothing. Each record takes 8 code bytes, and
    // positions past its text get kOtherCharCode.
    for (int i = 0; i < config::kEventRecords; ++i) {
        const QByteArray t =
            config::CutAtNul(ctx.config().EventRing.Record[static_cast<std::size_t>(i)].raw());
        for (int j = 0; j < 8; ++j) {
            const int code = j < t.size() ? config::CharToCode(QChar::fromLatin1(t[j])) : config::kOtherCharCode;
            ctx.image().set(map::kEventRecords + 8 * i + j, static_cast<uint8_t>(code));
        }
    }
}

void GetCommDataByNote(CodecContext& ctx) {
    for (int i = 0; i < config::kEventRecords; ++i) {
        QByteArray t;
        // Only the first 7 of a record's 8 bytes are decoded, stopping at the first code above 35.
        for (int j = 0; j < 7; ++j) {
            const uint8_t k = ctx.image().at(map::kEventRecords + 8 * i + j);
            if (k > 35)
                break;
            t.append(config::CodeToChar(k).toLatin1());
        }
        ctx.config().EventRing.Record[static_cast<std::size_t>(i)].assign(t);
    }
}

}  // namespace radiolink
