/*
 * Builds random configurations from a caller-owned std::mt19937 and compares what survives a
 * memory-image round trip. Every value is drawn through Source in a fixed order, so one seed
 * always gives one configuration. FillConfigForImage fills the whole state: signal settings,
 * normal channels under a shuffled set of numbers, comm book, limit and hyper channels, band
 * blocks, frequency list and event ring. Population::Everything puts every channel and list entry
 * in use, while Random leaves some unused. CopyUncarriedFields then brings the fields the image
 * drops from the original into the read-back state, and ChannelsByNumber puts both tables in one
 * order for comparison.
 */
#include "support/populated_config.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace testing_support {
namespace {

using config::ChannelRecord;

// Draws every random value from the shared generator. Adding, removing or reordering a draw shifts
// every value after it, so a seed no longer gives the same configuration.
class Source {
public:
    explicit Source(std::mt19937& rng) : rng_(rng) {}

    // Both bounds are inclusive: between(0, 1) gives 0 or 1, and between(10, 15) gives six values.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool coin() { return between(0, 1) == 1; }
    uint8_t byte() { return static_cast<uint8_t>(between(0, 255)); }
    // Gives 0 to 2^width - 1. For example, bits(2) gives 0..3 and bits(9) gives 0..511.
    int16_t bits(int width) { return static_cast<int16_t>(between(0, (1 << width) - 1)); }
    int16_t anyInt16() { return static_cast<int16_t>(between(-32768, 32767)); }
    uint16_t anyWord() { return static_cast<uint16_t>(between(0, 65535)); }

    // Picks each character uniformly from the alphabet, so the result has exactly `length`
    // characters. The alphabet must not be empty.
    QByteArray from(const char* alphabet, int length) {
        const int n = static_cast<int>(std::strlen(alphabet));
        QByteArray text;
        for (int i = 0; i < length; ++i)
            text.append(alphabet[between(0, n - 1)]);
        return text;
    }
    QByteArray digits(int length) { return from("0123456789", length); }
    QByteArray hex(int length) { return from("0123456789ABCDEF", length); }
    // A text without trailing spaces (the radio's texts lose them).
    QByteArray text(int maxLength) {
        // The length is drawn first, in 0..maxLength, and the trailing spaces are then chopped. So
        // "AB  " becomes "AB", and the result may be shorter than the drawn length.
        QByteArray t = from("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -", between(0, maxLength));
        while (t.endsWith(' '))
            t.chop(1);
        return t;
    }
    // A name padded with spaces to 7 characters reads back as it was only when it has all
    // 7 characters or none.
    QByteArray name() {
        // Empty only when both coins come up, one time in four. Otherwise it is 7 characters, and
        // the first is drawn from an alphabet without a space.
        return coin() && coin() ? QByteArray() : from("ABCXYZ0189-", 1) + from("ABCXYZ0189 -", 6);
    }

    std::mt19937& rng() { return rng_; }

private:
    std::mt19937& rng_;
};

// A frequency text whose 10 Hz digit is the one the radio derives from the 100 Hz digit.
QByteArray frequency(Source& s) {
    QByteArray t = s.digits(8);
    const char d = t[7];
    // The ninth digit follows from the eighth. For example, "12345672" becomes "123456725",
    // "12345673" becomes "123456733", and "12345671" becomes "123456710".
    t.append(d == '2' || d == '7' ? '5' : d == '3' ? '3' : d == '6' ? '6' : '0');
    return t;
}

ChannelRecord channel(Source& s, int number) {
    ChannelRecord r;
    r.Number = static_cast<int16_t>(number);
    // Marked in use. unusedChannel clears this after every other field has been drawn.
    r.InUse = 1;
    r.ScanAdd = s.bits(2);
    r.RxFreq.assign(frequency(s));
    r.TxOffset.assign(frequency(s));
    r.Name.assign(s.name());
    r.Step = s.byte();
    r.TxInhibit = s.bits(1);
    r.Reverse = s.bits(1);
    r.Bandwidth = s.bits(2);
    r.TxDcsInvert = s.bits(1);
    r.RxDcsInvert = s.bits(1);
    r.ShiftDir = s.bits(2);
    r.TxPower = s.bits(2);
    r.Am = s.bits(1);
    r.AmAuto = s.bits(1);
    r.Compander = s.bits(1);
    r.Talkaround = s.bits(1);
    r.TxToneType = s.bits(2);
    r.RxToneType = s.bits(2);
    r.DtmfId = s.bits(4);
    r.TxCtcss = s.byte();
    r.RxCtcss = s.byte();
    r.TxDcs = s.bits(9);
    r.RxDcs = s.bits(9);
    // For a 9-bit code in 0..511 this is 0 or 1: 300 / 256 = 1 and 255 / 256 = 0.
    r.TxDcsHigh = static_cast<int16_t>(r.TxDcs / 256);
    r.RxDcsHigh = static_cast<int16_t>(r.RxDcs / 256);
    r.BusyLock = s.bits(4);
    r.PttIdMode = s.bits(4);
    r.Squelch = s.byte();
    r.OptSignal = s.byte();
    r.TwoToneId = s.byte();
    r.FiveToneId = s.byte();
    r.Scrambler = s.byte();
    r.CustomCtcss = s.anyInt16();
    return r;
}

// A channel slot that is not in use: whatever it holds stays in the configuration.
ChannelRecord unusedChannel(Source& s, int number) {
    // Draws a full channel, as a used one does, so the generator advances the same way whichever
    // kind is chosen.
    ChannelRecord r = channel(s, number);
    r.InUse = 0;
    return r;
}

template <class Code>
void dtmfCode(Source& s, Code& code, int maxDigits) {
    // The text is exactly Len hex characters, and Len may be 0.
    code.Len = static_cast<int16_t>(s.between(0, maxDigits));
    code.Text.assign(s.hex(code.Len));
}

void toneCode(Source& s, config::ToneCode& code, int maxDigits, bool inUse) {
    // The flag is inverted: 0 means the code is in use and 1 means it is not.
    code.Flag = inUse ? 0 : 1;
    code.Setting2 = s.byte();
    code.Standard = s.byte();
    code.Length = static_cast<uint8_t>(s.between(0, maxDigits));
    code.ToneMs = static_cast<uint8_t>(s.between(30, 100));
    code.Code.assign(s.hex(code.Length));
    code.Name.assign(s.name());
}

void fillSignal(Source& s, config::SignalRecord& sig, bool everything) {
    config::DtmfSettings& d = sig.Dtmf;
    for (auto& code : d.Code)
        dtmfCode(s, code, 24);
    dtmfCode(s, d.PttIdBegin, 24);
    dtmfCode(s, d.PttIdEnd, 24);
    dtmfCode(s, d.Kill, 14);
    dtmfCode(s, d.Stun, 14);
    d.Ani = s.anyInt16();
    d.SendTime = s.byte();
    d.PttIdMode = s.anyInt16();
    d.OwnId.assign(s.digits(3));
    d.Separator = static_cast<int16_t>(s.between(10, 15));
    d.GroupChar = static_cast<int16_t>(s.coin() ? 255 : s.between(10, 15));
    d.DecodeResponse = static_cast<int16_t>(s.between(0, 2));
    d.FirstDigitDelay = static_cast<int16_t>(s.between(0, 250));
    d.PreSendDelay = s.byte();
    d.ResetTime = s.byte();
    d.PostSendDelay = s.byte();
    d.PauseTime = s.byte();
    d.Sidetone = s.byte();

    config::TwoToneSettings& t = sig.TwoTone;
    for (uint16_t* w : {&t.DecodeTone1, &t.DecodeTone2, &t.DecodeDivisor1, &t.DecodeDivisor2,
                        &t.ToneA, &t.ToneB, &t.ToneC, &t.ToneD})
        *w = s.anyWord();
    for (uint8_t* b : {&t.EncodeList4, &t.DecodeResponse, &t.Sidetone, &t.EncodeList0,
                       &t.EncodeList1, &t.EncodeList2, &t.EncodeList3})
        *b = s.byte();
    t.DecodeFormat = static_cast<uint8_t>(s.between(0, 14));
    for (config::TwoToneEntry& e : t.Entry) {
        // With Everything every entry gets flag 0. Otherwise each flag is a random bit.
        e.Flag = everything ? 0 : s.bits(1);
        e.Divisor1 = s.anyWord();
        e.Divisor2 = s.anyWord();
        e.Tone1 = s.anyWord();
        e.Tone2 = s.anyWord();
        e.Name.assign(s.name());
    }

    config::FiveToneSettings& f = sig.FiveTone;
    for (uint8_t* b : {&f.Setting0, &f.Setting1, &f.OwnStandard, &f.OwnToneMs, &f.Setting11,
                       &f.Setting12, &f.Setting13, &f.Setting14})
        *b = s.byte();
    f.OwnIdLength = static_cast<uint8_t>(s.between(0, 5));
    f.OwnId.assign(s.digits(f.OwnIdLength));
    for (int16_t* v : {&f.Setting15, &f.Setting17, &f.Setting19, &f.Setting21, &f.Setting23,
                       &f.AniSeparator})
        *v = s.byte();
    for (config::InfoCode& info : f.Info) {
        info.Function = static_cast<uint8_t>(s.between(0, 254));
        info.Response = static_cast<uint8_t>(s.between(0, 254));
        info.Length = static_cast<uint8_t>(s.between(0, 12));
        info.Code.assign(s.hex(info.Length));
        info.Text.assign(s.text(7));
    }
    // The two PTT-ID codes are in use by a coin toss even under Everything. Only the list entries
    // below always use `everything`.
    toneCode(s, f.PttIdBegin, 24, s.coin());
    toneCode(s, f.PttIdEnd, 24, s.coin());
    for (config::ToneCode& code : f.List)
        toneCode(s, code, 40, everything || s.coin());
    for (int16_t& hz : f.UserToneStandard)
        hz = s.anyInt16();

    config::OptionSettings& o = sig.Option;
    for (int i = 0; i < config::OptionItem::Count; ++i) {
        // Option items 16-23 and 25-28 hold one bit, and item 24 holds any 16-bit value.
        // LongPressTime is tested first, so it gets 0..25 even if its index is in a flag range.
        // Every other item holds a byte.
        const bool flag = (i >= 16 && i <= 23) || (i >= 25 && i <= 28);
        o.Item[static_cast<std::size_t>(i)] =
            i == config::OptionItem::LongPressTime ? static_cast<int16_t>(s.between(0, 25))
            : flag                                 ? s.bits(1)
            : i == 24                              ? s.anyInt16()
                                                   : static_cast<int16_t>(s.byte());
    }
    // Replaces DisplayStyle's value from the loop with 0..2. The loop's draw still advanced the
    // generator.
    o.Item[config::OptionItem::DisplayStyle] = static_cast<int16_t>(s.between(0, 2));
    o.PowerOnPassword.assign(s.text(7));
    o.PowerOnText.assign(s.text(14));
    o.RfSquelch1 = s.byte();
    o.RfSquelch2 = s.byte();
    o.CustomScramble1 = s.anyWord();
    o.CustomScramble2 = s.anyWord();

    for (uint8_t* b : {&sig.Scan.ScanMode, &sig.Scan.PriorityMode, &sig.Scan.HangA, &sig.Scan.WaitCount})
        *b = s.byte();
    sig.Scan.Priority1 = s.anyInt16();

    config::AlertSettings& a = sig.Alert;
    for (uint8_t* b : {&a.AlarmMode, &a.CodeType, &a.Code, &a.AlarmTime, &a.TxTime, &a.RxTime,
                       &a.ChannelSelect, &a.Cycle, &a.AutoDetect, &a.PreAlertTime, &a.LoneWorkTime})
        *b = s.byte();
    a.EmergencyChannel = s.anyInt16();
}

}  // namespace

void FillConfigForImage(config::AppState& state, std::mt19937& rng, Population population) {
    Source s(rng);
    const bool everything = population == Population::Everything;
    config::RadioConfig& c = state.CurConfig;
    c.Version.assign("V200");
    c.Band = static_cast<int16_t>(s.between(0, 1));
    fillSignal(s, c.Signal, everything);

    // Channel numbers are 1..kMaxChannels in shuffled order, and the shuffle also takes from
    // `rng`. Resizing keeps a prefix, so Random gets 0 to 24 distinct numbers, while Everything
    // keeps all of them.
    std::vector<int> numbers(config::kMaxChannels);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::shuffle(numbers.begin(), numbers.end(), rng);
    numbers.resize(everything ? numbers.size() : static_cast<std::size_t>(s.between(0, 24)));
    c.ChannelCount = static_cast<int16_t>(numbers.size());
    // Slot i holds channel numbers[i], so the table is out of number order. ChannelsByNumber sorts
    // a copy by number.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        state.ChannelTable[i] = channel(s, numbers[i]);

    for (int i = 0; i < config::kCommBookEntries; ++i) {
        config::CommBookEntry& e = c.CommBook[static_cast<std::size_t>(i)];
        // Comm book numbers start at 0, while limit and hyper channel numbers below start at 1.
        e.Number = static_cast<int16_t>(i);
        // Half the entries get a call ID of 1 to 5 digits, and the rest get an empty one.
        e.CallId.assign(s.coin() ? s.digits(s.between(1, 5)) : QByteArray());
        e.Name.assign(s.text(7));
    }
    c.FiveToneDecodeTime = s.byte();
    for (int k = 1; k <= config::kLimitChannels; ++k)
        c.LimitChannel[static_cast<std::size_t>(k - 1)] =
            everything || s.coin() ? channel(s, k) : unusedChannel(s, k);
    for (int band = 0; band < config::kBands; ++band) {
        config::BandRecord& b = c.BandRec[static_cast<std::size_t>(band)];
        for (int h = 1; h <= config::kHyperChannels; ++h) {
            config::ChannelRecord& r = b.Hyper[static_cast<std::size_t>(h - 1)];
            r = everything || s.coin() ? channel(s, h) : unusedChannel(s, h);
            r.ScanAdd = 1;  // hyper channels have no usage nibble: a read gives 1
        }
        // Band elements 10 and up are bits, 1 and 2 are in 0..2, and 3 to 6 are any 16-bit value.
        // Elements 0 and 7 to 9 are bytes.
        for (int i = 0; i < config::kBandSettingsCount; ++i)
            b.BandSettings[static_cast<std::size_t>(i)] =
                i >= 10 ? s.bits(1)
                : i == 1 || i == 2 ? static_cast<int16_t>(s.between(0, 2))
                : i == 3 || i == 4 || i == 5 || i == 6 ? s.anyInt16()
                                                       : static_cast<int16_t>(s.byte());
        c.PerBand[static_cast<std::size_t>(band)] = s.byte();
    }
    for (config::FreqListEntry& e : c.FreqList)
        e.Freq.assign(s.digits(8));
    for (auto& record : c.EventRing.Record)
        record.assign(s.from("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", s.between(0, 7)));
    c.EventRing.Newest = s.byte();
    c.BeepVolume = s.bits(1);
    c.ExternalSpeaker = s.bits(1);
}

void CopyUncarriedFields(const config::AppState& from, config::AppState& to) {
    const config::RadioConfig& a = from.CurConfig;
    config::RadioConfig& b = to.CurConfig;
    b.Version = a.Version;
    b.Band = a.Band;
    b.FreqList = a.FreqList;
    // The scan switch is read from `from`, not `to`.
    if (!from.Views.ScanViewFlag)
        b.Signal.Scan = a.Signal.Scan;
    b.Signal.Option.Item[24] = a.Signal.Option.Item[24];
    b.Signal.Dtmf.Ani = a.Signal.Dtmf.Ani;
    b.Signal.Dtmf.PttIdMode = a.Signal.Dtmf.PttIdMode;
    // Each pair points into `to` first and `from` second, so the assignments below write into
    // `to`.
    for (auto [code, source] : {std::pair{&b.Signal.FiveTone.PttIdBegin, &a.Signal.FiveTone.PttIdBegin},
                                std::pair{&b.Signal.FiveTone.PttIdEnd, &a.Signal.FiveTone.PttIdEnd}}) {
        code->Flag = source->Flag;
        code->Name = source->Name;
        code->Setting2 = source->Setting2;
    }
    for (std::size_t k = 0; k < a.Signal.FiveTone.List.size(); ++k)
        b.Signal.FiveTone.List[k].Setting2 = a.Signal.FiveTone.List[k].Setting2;
    // A slot is copied whole only when its InUse is anything other than 1. Used slots keep what
    // the read gave.
    for (std::size_t k = 0; k < a.LimitChannel.size(); ++k)
        if (a.LimitChannel[k].InUse != 1)
            b.LimitChannel[k] = a.LimitChannel[k];
    for (std::size_t band = 0; band < a.BandRec.size(); ++band) {
        for (int i : {5, 6})
            b.BandRec[band].BandSettings[static_cast<std::size_t>(i)] =
                a.BandRec[band].BandSettings[static_cast<std::size_t>(i)];
        for (std::size_t h = 0; h < a.BandRec[band].Hyper.size(); ++h)
            if (a.BandRec[band].Hyper[h].InUse != 1)
                b.BandRec[band].Hyper[h] = a.BandRec[band].Hyper[h];
    }
    // Newest is copied only when the source's DisplayStyle is outside 0 and 1. With a value of 2
    // from FillConfigForImage it is copied, and with 0 or 1 the read-back value stays.
    const int selected = a.Signal.Option.Item[config::OptionItem::DisplayStyle];
    if (selected != 0 && selected != 1)
        b.EventRing.Newest = a.EventRing.Newest;
}

std::vector<config::ChannelRecord> ChannelsByNumber(const config::AppState& state) {
    // Only the first ChannelCount slots are taken, and whatever the table holds beyond them is
    // ignored.
    std::vector<config::ChannelRecord> channels(
        state.ChannelTable.begin(), state.ChannelTable.begin() + state.CurConfig.ChannelCount);
    // A stable sort keeps table order among channels with equal numbers. FillConfigForImage never
    // gives two channels the same number.
    std::stable_sort(channels.begin(), channels.end(),
                     [](const auto& x, const auto& y) { return x.Number < y.Number; });
    return channels;
}

}  // namespace testing_support
