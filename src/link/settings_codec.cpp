#include "link/settings_codec.h"

#include "config/code_text.h"
#include "config/comm_book_sort.h"
#include "link/codec_support.h"
#include "link/memory_map.h"
#include "platform/numbers.h"

namespace radiolink {
namespace {



int16_t& item(CodecContext& ctx, int i) {
    return ctx.config().Signal.Option.Item[static_cast<std::size_t>(i)];
}

// A 16-bit value from 0 to 65535 held in a 32-bit field.
uint16_t wordOf(int32_t value) {
    if (value < 0 || value > 0xFFFF)
        Refuse(EncodeFault::OutOfRange);
    return static_cast<uint16_t>(value);
}

// ---- Packed DTMF codes ----------------------------------------------------------------

struct PackedCode {
    int digits;      // address of the first digit byte
    int length;      // address of the length byte
    int maxDigits;   // 24 or 14
    bool padToLength;
};

constexpr PackedCode kPttIdBegin{map::kDtmfPttIdBegin, map::kDtmfPttIdBegin + 12, 24, true};
constexpr PackedCode kPttIdEnd{map::kDtmfPttIdEnd, map::kDtmfPttIdEnd + 12, 24, true};
constexpr PackedCode kKill{map::kDtmfKill, map::kDtmfKill + 7, 14, false};
constexpr PackedCode kStun{map::kDtmfStun, map::kDtmfStun + 7, 14, false};
constexpr PackedCode codeSlot(int i) {
    return {map::kDtmfCodes + 16 * i, map::kDtmfCodes + 16 * i + 12, 24, true};
}

template <class Code>
void putPackedCode(RadioImage& image, const PackedCode& where, const Code& code) {
    int n = code.Len > where.maxDigits ? 0 : code.Len;
    QByteArray t = config::CutAtNul(code.Text.raw());
    if (where.padToLength)
        while (t.size() < n)
            t.append('0');
    if (t.size() % 2 == 1)
        t.append('0');
    image.set(where.length, ByteOf(n));
    if (n % 2 == 1)
        ++n;
    if (t.size() < n)
        Refuse(EncodeFault::NotADigit);  // fewer digits than the length says
    PutPackedDigits(image, where.digits, t.left(n));
}

template <class Code>
void takePackedCode(const RadioImage& image, const PackedCode& where, Code& code) {
    int n = image.at(where.length);
    if (n > where.maxDigits)
        n = 0;
    code.Len = static_cast<int16_t>(n);
    code.Text.assign(TakePackedDigits(image, where.digits, (n + 1) / 2).left(n));
}

template <class Fn>
void forEachPackedCode(config::DtmfSettings& dtmf, Fn fn) {
    fn(kPttIdBegin, dtmf.PttIdBegin);
    fn(kPttIdEnd, dtmf.PttIdEnd);
    fn(kKill, dtmf.Kill);
    fn(kStun, dtmf.Stun);
    for (int i = 0; i < 16; ++i)
        fn(codeSlot(i), dtmf.Code[static_cast<std::size_t>(i)]);
}

// ---- Band blocks ----------------------------------------------------------------------

int bandBlock(int which) {
    return which == 1 ? map::kBandSettings1 : map::kBandSettings2;
}

bool carriesNewest(CodecContext& ctx, int which) {
    return which - 1 == item(ctx, config::OptionItem::DisplayStyle);
}

// Offset 13: elements 15, 14, 13, 12, 11, 10 at bits 1..6; offset 14: elements 18, 17,
// 16, 19, 20 at bits 0..4.
constexpr int kFlags13[] = {15, 14, 13, 12, 11, 10};
constexpr int kFlags14[] = {18, 17, 16, 19, 20};

}  // namespace

// ---- Options --------------------------------------------------------------------------

bool SetCommDataByOption(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByOptionError"), [&] {
        RadioImage& image = ctx.image();
        const config::RadioConfig& c = ctx.config();
        const config::OptionSettings& o = c.Signal.Option;
        const auto it = [&](int i) { return static_cast<int>(o.Item[static_cast<std::size_t>(i)]); };
        for (int i = 0; i <= 13; ++i)
            image.set(map::kOptions + i, ByteOf(it(i)));
        image.set(map::kOptions + 14, ByteOf(it(14) * 10));
        image.set(map::kOptions + 15, ByteOf(it(15)));
        image.set(map::kOptions + 16,
                  PackBits({{it(21), 0, 1}, {it(20), 1, 1}, {it(19), 2, 1}, {it(18), 3, 1},
                            {c.BeepVolume, 4, 1}, {it(17), 5, 1}, {it(16), 7, 1}}));
        image.set(map::kOptions + 17,
                  PackBits({{it(28), 0, 1}, {it(27), 1, 1}, {it(26), 2, 1}, {it(25), 3, 1},
                            {c.ExternalSpeaker, 4, 1}, {it(23), 5, 1}, {it(22), 7, 1}}));
        image.set(map::kOptions + 18, ByteOf(c.Signal.Dtmf.PreSendDelay));
        image.set(map::kOptions + 19, ByteOf(c.Signal.Dtmf.SendTime));
        for (int i = 29; i <= 34; ++i)
            image.set(map::kOptions + 20 + (i - 29), ByteOf(it(i)));
        image.set(map::kOptions + 26, ByteOf(o.RfSquelch1));
        image.set(map::kOptions + 27, ByteOf(o.RfSquelch2));
        image.setWord(map::kOptions + 28, wordOf(o.CustomScramble1));
        image.setWord(map::kOptions + 30, wordOf(o.CustomScramble2));
        PutText(image, map::kPowerOnText, 14, EncodableText(o.PowerOnText, ctx.text), 0x00);
        PutText(image, map::kPowerOnPassword, 7, EncodableText(o.PowerOnPassword, ctx.text), 0x00);
    });
}

void GetCommDataByOption(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    config::RadioConfig& c = ctx.config();
    config::OptionSettings& o = c.Signal.Option;
    const auto set = [&](int i, int value) { o.Item[static_cast<std::size_t>(i)] = static_cast<int16_t>(value); };
    for (int i = 0; i <= 13; ++i)
        set(i, image.at(map::kOptions + i));
    set(14, image.at(map::kOptions + 14) / 10);
    set(15, image.at(map::kOptions + 15));
    const uint8_t b16 = image.at(map::kOptions + 16);
    set(21, Bits(b16, 0));
    set(20, Bits(b16, 1));
    set(19, Bits(b16, 2));
    set(18, Bits(b16, 3));
    c.BeepVolume = static_cast<int16_t>(Bits(b16, 4));
    set(17, Bits(b16, 5));
    set(16, Bits(b16, 7));
    const uint8_t b17 = image.at(map::kOptions + 17);
    set(28, Bits(b17, 0));
    set(27, Bits(b17, 1));
    set(26, Bits(b17, 2));
    set(25, Bits(b17, 3));
    c.ExternalSpeaker = static_cast<int16_t>(Bits(b17, 4));
    set(23, Bits(b17, 5));
    set(22, Bits(b17, 7));
    c.Signal.Dtmf.PreSendDelay = image.at(map::kOptions + 18);
    c.Signal.Dtmf.SendTime = image.at(map::kOptions + 19);
    for (int i = 29; i <= 34; ++i)
        set(i, image.at(map::kOptions + 20 + (i - 29)));
    o.RfSquelch1 = image.at(map::kOptions + 26);
    o.RfSquelch2 = image.at(map::kOptions + 27);
    o.CustomScramble1 = image.wordAt(map::kOptions + 28);
    o.CustomScramble2 = image.wordAt(map::kOptions + 30);
    o.PowerOnPassword.assign(TakeText(image, map::kPowerOnPassword, 7));
    o.PowerOnText.assign(TakeText(image, map::kPowerOnText, 14));
}

// ---- Band blocks ----------------------------------------------------------------------

bool SetCommDataByBand(CodecContext& ctx, int which) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByBandError"), [&] {
        RadioImage& image = ctx.image();
        const config::RadioConfig& c = ctx.config();
        const auto& e = c.BandRec[static_cast<std::size_t>(which - 1)].BandSettings;
        const auto el = [&](int i) { return static_cast<int>(e[static_cast<std::size_t>(i)]); };
        const int a = bandBlock(which);
        image.set(a + 0, ByteOf(el(0)));
        image.set(a + 1, ByteOf(el(1)));
        image.set(a + 2, ByteOf(el(2)));
        image.set(a + 3, ByteOf(el(9)));
        image.setWord(a + 4, static_cast<uint16_t>(e[3]));
        image.setWord(a + 6, static_cast<uint16_t>(e[4]));
        if (carriesNewest(ctx, which))
            image.set(a + 8, ByteOf(c.EventRing.Newest));
        image.set(a + 9, ByteOf(c.PerBand[static_cast<std::size_t>(which - 1)]));
        image.set(a + 10, ByteOf(el(7)));
        image.set(a + 11, ByteOf(el(8)));
        int flags = 0;
        for (int bit = 1; bit <= 6; ++bit)
            flags += BitOf(el(kFlags13[bit - 1])) << bit;
        image.set(a + 13, static_cast<uint8_t>(flags));
        flags = 0;
        for (int bit = 0; bit <= 4; ++bit)
            flags += BitOf(el(kFlags14[bit])) << bit;
        image.set(a + 14, static_cast<uint8_t>(flags));
    });
}

void GetCommDataByBand(CodecContext& ctx, int which) {
    const RadioImage& image = ctx.image();
    config::RadioConfig& c = ctx.config();
    auto& e = c.BandRec[static_cast<std::size_t>(which - 1)].BandSettings;
    const int a = bandBlock(which);
    const auto set = [&](int i, int value) { e[static_cast<std::size_t>(i)] = static_cast<int16_t>(value); };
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
    for (int bit = 1; bit <= 6; ++bit)
        set(kFlags13[bit - 1], Bits(image.at(a + 13), bit));
    for (int bit = 0; bit <= 4; ++bit)
        set(kFlags14[bit], Bits(image.at(a + 14), bit));
}

// ---- DTMF -----------------------------------------------------------------------------

bool SetCommDataByDTMF(CodecContext& ctx) {
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByDTMFError"), [&] {
        RadioImage& image = ctx.image();
        config::DtmfSettings& d = ctx.config().Signal.Dtmf;
        const auto inRange = [](int v, int low, int high, int otherwise) {
            return static_cast<uint8_t>(v >= low && v <= high ? v : otherwise);
        };
        image.set(map::kDtmf + 0, inRange(d.Separator, 10, 15, 14));
        image.set(map::kDtmf + 1, inRange(d.GroupChar, 10, 15, 255));
        image.set(map::kDtmf + 2, inRange(d.DecodeResponse, 0, 2, 0));
        image.set(map::kDtmf + 4, inRange(d.FirstDigitDelay, 0, 250, 0));
        image.set(map::kDtmf + 5, ByteOf(d.ResetTime));

        QByteArray own = config::CutAtNul(d.OwnId.raw());
        if (platform::IsNumeric(QString::fromLatin1(own)))
            own = own.leftJustified(3, '0');
        else
            own = "000";
        for (int i = 0; i < 3; ++i) {
            if (own[i] < '0' || own[i] > '9')
                Refuse(EncodeFault::NotADigit);  // a number such as "1.5" or "-1"
            image.set(map::kDtmf + 7 + i, static_cast<uint8_t>(own[i] - '0'));
        }
        d.OwnId.assign(own);

        image.set(map::kDtmf + 13, ByteOf(d.Sidetone));
        image.set(map::kDtmf + 14, ByteOf(d.PostSendDelay));
        image.set(map::kDtmf + 15, ByteOf(d.PauseTime));
        forEachPackedCode(d, [&](const PackedCode& where, const auto& code) {
            putPackedCode(image, where, code);
        });
    });
}

void GetCommDataByDTMF(CodecContext& ctx) {
    RadioImage& image = ctx.image();
    config::DtmfSettings d = ctx.config().Signal.Dtmf;
    const uint8_t separator = image.at(map::kDtmf + 0);
    d.Separator = separator >= 10 && separator <= 15 ? separator : 14;
    // 255 is "off": it reads back as itself so a read and a write leave it off.
    const uint8_t group = image.at(map::kDtmf + 1);
    d.GroupChar = (group >= 10 && group <= 15) || group == 255 ? group : 10;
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
        if (!config::SortCommBook(c))
            Refuse(EncodeFault::BadCallId);
        RadioImage& image = ctx.image();
        for (int i = 0; i < config::kCommBookEntries; ++i) {
            const config::CommBookEntry& entry = c.CommBook[static_cast<std::size_t>(i)];
            QByteArray id = config::CutAtNul(entry.CallId.raw());
            if (!platform::IsNumeric(QString::fromLatin1(id)))
                id.clear();
            PutText(image, map::kBookCallIds + 8 * i, 8, id, 0x00);
            const QByteArray name = EncodableText(entry.Name, ctx.text);
            PutText(image, map::kBookNames + 8 * i, 8, name.leftJustified(8, ' '), ' ');
        }
    });
}

void GetCommDataByDTMFCommuBook(CodecContext& ctx) {
    const RadioImage& image = ctx.image();
    for (int i = 0; i < config::kCommBookEntries; ++i) {
        config::CommBookEntry& entry = ctx.config().CommBook[static_cast<std::size_t>(i)];
        QByteArray id;
        for (int j = 0; j < 5; ++j) {
            const uint8_t b = image.at(map::kBookCallIds + 8 * i + j);
            if (b < '0' || b > '9')
                break;
            id.append(static_cast<char>(b));
        }
        entry.CallId.assign(id);
        entry.Name.assign(config::CutAtNul(TakeText(image, map::kBookNames + 8 * i, 8)).left(7));
        entry.Number = static_cast<int16_t>(i);
    }
}

// ---- Event records --------------------------------------------------------------------

void SetCommDataByNote(CodecContext& ctx) {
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
