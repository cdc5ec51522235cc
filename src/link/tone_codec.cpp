#include "link/tone_codec.h"

#include "config/code_text.h"
#include "link/codec_support.h"
#include "link/memory_map.h"

namespace radiolink {
namespace {

constexpr int kTwoToneEntries = 24;
constexpr int kListEntries = 100;
constexpr int kInfoCodes = 16;
constexpr int kListCodeDigits = 40;
constexpr int kPttIdCodeDigits = 24;  // 12 bytes before the next record starts
constexpr int kInfoCodeDigits = 12;
constexpr int kDefaultToneMs = 70;

// Where a 16-bit header value sits, and in which byte order.
struct HeaderWord {
    uint16_t config::TwoToneSettings::*field;
    int address;
    bool highFirst;
};

constexpr HeaderWord kHeaderWords[] = {
    {&config::TwoToneSettings::DecodeTone1, 0x0300, false},
    {&config::TwoToneSettings::DecodeTone2, 0x0302, false},
    {&config::TwoToneSettings::DecodeDivisor1, 0x0304, false},
    {&config::TwoToneSettings::DecodeDivisor2, 0x0306, false},
    {&config::TwoToneSettings::ToneA, 0x0310, true},
    {&config::TwoToneSettings::ToneB, 0x0312, true},
    {&config::TwoToneSettings::ToneC, 0x0314, true},
    {&config::TwoToneSettings::ToneD, 0x0316, true},
};

struct HeaderByte {
    uint8_t config::TwoToneSettings::*field;
    int address;
};

constexpr HeaderByte kHeaderBytes[] = {
    {&config::TwoToneSettings::DecodeResponse, 0x0308},
    {&config::TwoToneSettings::EncodeList0, 0x0309},
    {&config::TwoToneSettings::EncodeList1, 0x030A},
    {&config::TwoToneSettings::EncodeList2, 0x030B},
    {&config::TwoToneSettings::EncodeList3, 0x030C},
    {&config::TwoToneSettings::EncodeList4, 0x030D},
    {&config::TwoToneSettings::Sidetone, 0x030E},
    {&config::TwoToneSettings::DecodeFormat, 0x030F},
};

constexpr int kMaxTwoToneFormat = 14;

uint16_t swapped(uint16_t v) {
    return static_cast<uint16_t>((v >> 8) | (v << 8));
}

void putWord(RadioImage& image, int address, uint16_t value, bool highFirst) {
    image.setWord(address, highFirst ? swapped(value) : value);
}

uint16_t takeWord(const RadioImage& image, int address, bool highFirst) {
    const uint16_t v = image.wordAt(address);
    return highFirst ? swapped(v) : v;
}

// A usage flag: 0 in use (its bit cleared), 1 not in use (the bit keeps its fill).
void markUsage(RadioImage& image, int base, int entry, int flag) {
    if (BitOf(flag) == 0)
        image.setBit(base, entry, false);
}

// `code` filled with "E" to `length` characters and cut there.
QByteArray codeDigits(const QByteArray& raw, int length) {
    QByteArray t = config::CutAtNul(raw);
    while (t.size() < length)
        t.append('E');
    return t.left(length);
}

QByteArray digitText(uint8_t value) {
    return QByteArray::number(value, 16).toUpper();
}

int toneMsOrDefault(int ms) {
    return ms >= 30 && ms <= 100 ? ms : kDefaultToneMs;
}

int infoCodeAddress(int i) {
    return map::kInfoCodes + 32 * i;
}

int listAddress(int k) {
    return map::kFiveToneList + 32 * k;
}

}  // namespace

// ---- 2-tone ---------------------------------------------------------------------------

bool SetCommDataBy2Tone(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataBy2ToneError"), [&] {
        RadioImage& image = ctx.image();
        const config::TwoToneSettings& t = ctx.config().Signal.TwoTone;
        for (const HeaderWord& w : kHeaderWords)
            putWord(image, w.address, t.*w.field, w.highFirst);
        for (const HeaderByte& b : kHeaderBytes)
            image.set(b.address, t.*b.field);
        for (int k = 0; k < kTwoToneEntries; ++k) {
            const config::TwoToneEntry& e = t.Entry[static_cast<std::size_t>(k)];
            const int a = map::kTwoToneEntries + 16 * k;
            markUsage(image, map::kTwoToneUsage, k, e.Flag);
            image.setWord(a + 0, e.Divisor1);
            image.setWord(a + 2, e.Divisor2);
            image.setWord(a + 4, e.Tone1);
            image.setWord(a + 6, e.Tone2);
            PutText(image, a + 8, 7, EncodableText(e.Name, ctx.text), ' ');
        }
    });
}

void GetCommDataBy2Tone(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::TwoToneSettings t;
    for (const HeaderWord& w : kHeaderWords)
        t.*w.field = takeWord(image, w.address, w.highFirst);
    for (const HeaderByte& b : kHeaderBytes)
        t.*b.field = image.at(b.address);
    if (t.DecodeFormat > kMaxTwoToneFormat)
        t.DecodeFormat = 0;
    for (int k = 0; k < kTwoToneEntries; ++k) {
        config::TwoToneEntry& e = t.Entry[static_cast<std::size_t>(k)];
        const int a = map::kTwoToneEntries + 16 * k;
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
    if (code.Length > kInfoCodeDigits)
        Refuse(EncodeFault::TooLong);
    image.set(address + 0, code.Function);
    image.set(address + 1, code.Response);
    image.set(address + 2, code.Length);
    const QByteArray digits = codeDigits(code.Code.raw(), code.Length);
    for (int j = 0; j < code.Length; ++j)
        image.set(address + 3 + j, static_cast<uint8_t>(HexDigitValue(digits[j])));
    PutText(image, address + 16, 7, EncodableText(code.Text, ctx.text), 0x00);
}

void SetCommDataByToneCode(CodecContext& ctx, const config::ToneCode& code, int address,
                           bool withName) {
    RadioImage& image = ctx.image();
    // A longer code would run into the name or the next record.
    if (code.Length > (withName ? kListCodeDigits : kPttIdCodeDigits))
        Refuse(EncodeFault::TooLong);
    image.set(address + 1, code.Standard);
    image.set(address + 2, code.Length);
    image.set(address + 3, static_cast<uint8_t>(toneMsOrDefault(code.ToneMs)));
    QByteArray digits = codeDigits(code.Code.raw(), code.Length);
    if (digits.size() % 2 == 1)
        digits.append('E');
    PutPackedDigits(image, address + 4, digits);
    if (withName)
        PutText(image, address + 24, 7, EncodableText(code.Name, ctx.text), ' ');
}

void GetCommDataByInfoCode(CodecContext& ctx, config::InfoCode& code, int address) {
    const RadioImage& image = ctx.image();
    const auto notFF = [](uint8_t b) { return static_cast<uint8_t>(b == 0xFF ? 0 : b); };
    code.Function = notFF(image.at(address + 0));
    code.Response = notFF(image.at(address + 1));
    code.Length = notFF(image.at(address + 2));
    // Every byte gives at least one character: more than the field holds is never needed.
    QByteArray text;
    for (int j = 0; j < code.Length && j < static_cast<int>(decltype(code.Code)::Width); ++j)
        text += digitText(image.at(address + 3 + j));
    code.Code.assign(text.left(code.Length));
    code.Text.assign(TakeText(image, address + 16, 7));
}

void GetCommDataByToneCode(CodecContext& ctx, config::ToneCode& code, int address, bool withName) {
    const RadioImage& image = ctx.image();
    code.Standard = image.at(address + 1);
    code.Length = image.at(address + 2);
    code.ToneMs = static_cast<uint8_t>(toneMsOrDefault(image.at(address + 3)));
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
        image.set(a + 0, f.Setting0);
        image.set(a + 1, f.Setting1);
        image.set(a + 2, f.OwnStandard);
        image.set(a + 3, f.OwnIdLength);
        image.set(a + 4, f.OwnToneMs);

        QByteArray own = config::CutAtNul(f.OwnId.raw());
        if (own.size() < f.OwnIdLength)
            own.append('0');
        for (int i = 0; i < 5; ++i) {
            int digit = 0;
            if (i < f.OwnIdLength) {
                if (i >= own.size() || own[i] < '0' || own[i] > '9')
                    Refuse(EncodeFault::NotADigit);
                digit = own[i] - '0';
            }
            image.set(a + 5 + i, static_cast<uint8_t>(digit));
        }

        image.set(a + 11, f.Setting12);
        image.set(a + 12, f.Setting13);
        image.set(a + 13, f.Setting14);
        image.set(a + 14, f.Setting11);
        image.set(a + 15, ByteOf(f.Setting15));
        image.set(a + 16, ByteOf(f.Setting23));
        image.set(a + 17, ByteOf(f.AniSeparator));
        image.set(a + 18, ByteOf(f.Setting19));
        image.set(a + 19, ByteOf(f.Setting17));
        image.set(a + 20, c.FiveToneDecodeTime);
        image.set(a + 21, ByteOf(f.Setting21));

        for (int i = 0; i < 16; ++i)
            image.setWord(map::kUserToneStandard + 2 * i,
                          static_cast<uint16_t>(f.UserToneStandard[static_cast<std::size_t>(i)]));
        SetCommDataByToneCode(ctx, f.PttIdBegin, map::kFiveTonePttIdBegin, false);
        SetCommDataByToneCode(ctx, f.PttIdEnd, map::kFiveTonePttIdEnd, false);
        for (int i = 0; i < kInfoCodes; ++i)
            SetCommDataByInfoCode(ctx, f.Info[static_cast<std::size_t>(i)], infoCodeAddress(i));
        for (int k = 0; k < kListEntries; ++k) {
            const config::ToneCode& entry = f.List[static_cast<std::size_t>(k)];
            markUsage(image, map::kFiveToneUsage, k, entry.Flag);
            SetCommDataByToneCode(ctx, entry, listAddress(k), true);
        }
    });
}

void GetCommDataBy5Tone(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::RadioConfig& c = ctx.config();
    config::FiveToneSettings f = c.Signal.FiveTone;
    const int a = map::kFiveTone;
    f.Setting0 = image.at(a + 0);
    f.Setting1 = image.at(a + 1);
    f.OwnStandard = image.at(a + 2);
    f.OwnIdLength = image.at(a + 3);
    f.OwnToneMs = image.at(a + 4);
    QByteArray own;
    for (int i = 0; i < f.OwnIdLength && own.size() < 6; ++i)
        own += QByteArray::number(image.at(a + 5 + i));
    f.OwnId.assign(own.left(6));
    f.Setting12 = image.at(a + 11);
    f.Setting13 = image.at(a + 12);
    f.Setting14 = image.at(a + 13);
    f.Setting11 = image.at(a + 14);
    f.Setting15 = image.at(a + 15);
    f.Setting23 = image.at(a + 16);
    f.AniSeparator = image.at(a + 17);
    f.Setting19 = image.at(a + 18);
    f.Setting17 = image.at(a + 19);
    c.FiveToneDecodeTime = image.at(a + 20);
    f.Setting21 = image.at(a + 21);
    for (int i = 0; i < 16; ++i)
        f.UserToneStandard[static_cast<std::size_t>(i)] =
            static_cast<int16_t>(image.wordAt(map::kUserToneStandard + 2 * i));
    GetCommDataByToneCode(ctx, f.PttIdBegin, map::kFiveTonePttIdBegin, false);
    GetCommDataByToneCode(ctx, f.PttIdEnd, map::kFiveTonePttIdEnd, false);
    for (int i = 0; i < kInfoCodes; ++i)
        GetCommDataByInfoCode(ctx, f.Info[static_cast<std::size_t>(i)], infoCodeAddress(i));
    for (int k = 0; k < kListEntries; ++k) {
        config::ToneCode& entry = f.List[static_cast<std::size_t>(k)];
        entry.Flag = image.bitAt(map::kFiveToneUsage, k) ? 1 : 0;
        GetCommDataByToneCode(ctx, entry, listAddress(k), true);
    }
    c.Signal.FiveTone = f;
}

// ---- Alert and scan -------------------------------------------------------------------

void SetCommDataByAlert(CodecContext& ctx) {
    RadioImage& image = ctx.image();
    const config::AlertSettings& s = ctx.config().Signal.Alert;
    const int a = map::kAlert;
    image.set(a + 0, s.AlarmMode);
    image.set(a + 1, s.CodeType);
    image.set(a + 2, s.Code);
    image.set(a + 3, s.AlarmTime);
    image.set(a + 4, s.TxTime);
    image.set(a + 5, s.RxTime);
    image.set(a + 6, s.ChannelSelect);
    image.setWord(a + 7, static_cast<uint16_t>(s.EmergencyChannel));
    image.set(a + 9, s.Cycle);
    image.set(a + 10, s.AutoDetect);
    image.set(a + 11, s.PreAlertTime);
    image.set(a + 12, s.LoneWorkTime);
}

void GetCommDataByAlert(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::AlertSettings& s = ctx.config().Signal.Alert;
    const int a = map::kAlert;
    s.AlarmMode = image.at(a + 0);
    s.CodeType = image.at(a + 1);
    s.Code = image.at(a + 2);
    s.AlarmTime = image.at(a + 3);
    s.TxTime = image.at(a + 4);
    s.RxTime = image.at(a + 5);
    s.ChannelSelect = image.at(a + 6);
    s.EmergencyChannel = static_cast<int16_t>(image.wordAt(a + 7));
    s.Cycle = image.at(a + 9);
    s.AutoDetect = image.at(a + 10);
    s.PreAlertTime = image.at(a + 11);
    s.LoneWorkTime = image.at(a + 12);
}

void SetCommDataByScan(CodecContext& ctx) {
    RadioImage& image = ctx.image();
    const config::ScanSettings& s = ctx.config().Signal.Scan;
    const int a = map::kScan;
    const uint8_t bytes[] = {s.ScanMode, s.PriorityMode, s.Revert,   s.HangA,     s.HangB,
                             s.RxResume, s.TxResume,     s.ScanType, s.StartTone, s.WaitCount};
    for (int i = 0; i < 10; ++i)
        image.set(a + i, bytes[i]);
    image.setWord(a + 10, static_cast<uint16_t>(s.Priority1));
    image.setWord(a + 12, static_cast<uint16_t>(s.Priority2));
}

void GetCommDataByScan(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::ScanSettings& s = ctx.config().Signal.Scan;
    const int a = map::kScan;
    uint8_t* fields[] = {&s.ScanMode, &s.PriorityMode, &s.Revert,   &s.HangA,     &s.HangB,
                         &s.RxResume, &s.TxResume,     &s.ScanType, &s.StartTone, &s.WaitCount};
    for (int i = 0; i < 10; ++i)
        *fields[i] = image.at(a + i);
    s.Priority1 = static_cast<int16_t>(image.wordAt(a + 10));
    s.Priority2 = static_cast<int16_t>(image.wordAt(a + 12));
}

}  // namespace radiolink
