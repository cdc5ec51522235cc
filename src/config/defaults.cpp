/*
 * Builds the default content of every block of a RadioConfig and the channel records used for new
 * channels. SetConfigDefaults runs one helper per block, and each helper assigns only the fields
 * it names, so any field it leaves alone keeps its earlier value. Every channel record starts from
 * BlankChannel: DefaultChannelRecord serves the channel table and the hyper channels,
 * NewEmptyChannel the single-channel editor, and NewChannelForSet a row typed on the current page.
 * AddChannel and NewChannelForSet store into AppState and raise ChannelCount only when the record
 * goes into the normal table.
 */
#include "config/defaults.h"

#include "config/app_state.h"
#include "config/channel_ops.h"
#include "config/frequency_text.h"
#include "config/hyper_channels.h"
#include "platform/numbers.h"

namespace config {
namespace {

constexpr int16_t kDefaultCtcssIndex = 20;
constexpr int16_t kDefaultCustomCtcss = 1511;  // 151.1 Hz
constexpr char kNoOffset[] = "000000000";

// The own 2-tone signal: 321.7 Hz and 928.1 Hz (Hz x 10) with their divisors.
constexpr uint16_t kOwnTone1 = 3217;
constexpr uint16_t kOwnTone2 = 9281;
constexpr uint16_t kOwnDivisor1 = 14920;
constexpr uint16_t kOwnDivisor2 = 5172;

// Every field 0, the name a NUL followed by spaces.
ChannelRecord BlankChannel(int number) {
    ChannelRecord r;
    r.Number = static_cast<int16_t>(number);
    // The default NulTerminated fill writes one NUL and then spaces, which gives the
    // NUL-then-spaces name.
    r.Name.assign("");
    // "No offset" is stored as nine zero digits, not as an empty field.
    r.TxOffset.assign(kNoOffset);
    return r;
}

// A frequency in MHz taken to 100 Hz, in the stored 9-digit form.
QString Stored9(double mhz) {
    // The four-decimal pattern rounds to 0.0001 MHz, which is 100 Hz. For example, 430 becomes
    // "430.0000" before FreqTo9Digit turns it into the stored nine-digit form.
    return FreqTo9Digit(platform::FormatNumber(mhz, u"000.0000"));
}

void SetDtmfDefaults(DtmfSettings& d) {
    // The lambda is generic so that one body serves the DTMF codes and the PTT-ID, kill and stun
    // codes. Each has Text and Len, and Len 0 with a space-filled Text marks an empty code.
    const auto clear = [](auto& code) {
        code.Text.assign("", TextFill::SpaceFilled);
        code.Len = 0;
    };
    for (DtmfCode& c : d.Code)
        clear(c);
    clear(d.PttIdBegin);
    clear(d.PttIdEnd);
    clear(d.Kill);
    clear(d.Stun);
    d.Ani = 0;
    d.SendTime = 1;
    d.PttIdMode = 3;
    d.OwnId.assign("000");
    d.Separator = 14;  // *
    d.GroupChar = 10;  // A
    d.DecodeResponse = 0;
    d.FirstDigitDelay = 20;
    d.PreSendDelay = 1;
    d.ResetTime = 0;
    d.PostSendDelay = 20;
    d.PauseTime = 10;
    d.Sidetone = 0;
}

// The own signal in format A-B; tones A..D 321.7, 928.1, 626.5, 2043.8 Hz.
void SetTwoToneHeaderDefaults(TwoToneSettings& t) {
    t.DecodeTone1 = kOwnTone1;
    t.DecodeTone2 = kOwnTone2;
    t.DecodeFormat = 0;
    t.DecodeDivisor1 = kOwnDivisor1;
    t.DecodeDivisor2 = kOwnDivisor2;
    t.EncodeList4 = 0;
    t.DecodeResponse = 0;
    t.Sidetone = 0;
    t.ToneA = kOwnTone1;
    t.ToneB = kOwnTone2;
    t.ToneC = 6265;
    t.ToneD = 20438;
    t.EncodeList0 = 5;  // 0.5 s
    t.EncodeList1 = 5;
    t.EncodeList2 = 10;  // 1.0 s
    t.EncodeList3 = 0;
}

// Every entry cleared except entry 1, which holds the own signal.
void SetTwoToneEntryDefaults(TwoToneSettings& t) {
    // Only flags, divisors and tones are set, so entry names keep what the configuration held.
    // Entry 0 is shown as entry 1 and is the only one with flag 0.
    for (TwoToneEntry& e : t.Entry) {
        e.Flag = 1;
        e.Divisor1 = e.Divisor2 = e.Tone1 = e.Tone2 = 0;
    }
    TwoToneEntry& first = t.Entry[0];
    first.Flag = 0;
    first.Divisor1 = kOwnDivisor1;
    first.Divisor2 = kOwnDivisor2;
    first.Tone1 = kOwnTone1;
    first.Tone2 = kOwnTone2;
}

void SetFiveToneDefaults(FiveToneSettings& f) {
    f.Setting0 = f.Setting1 = f.OwnStandard = f.OwnIdLength = 0;
    f.OwnToneMs = 70;
    f.OwnId.assign("");
    f.Setting11 = 0;
    f.Setting12 = f.Setting13 = 20;
    f.Setting14 = 10;
    f.Setting15 = f.Setting17 = 20;
    f.Setting19 = 0;
    f.Setting21 = 20;
    f.Setting23 = 0;
    f.AniSeparator = 13;
    // Only function, response, length and code are reset, so the info-code texts held elsewhere
    // stay.
    for (InfoCode& info : f.Info) {
        info.Function = info.Response = info.Length = 0;
        info.Code.assign("");
    }
    for (ToneCode& code : f.List) {
        code.Flag = 1;
        code.Setting2 = code.Standard = code.Length = 0;
        code.ToneMs = 70;
        // List codes are space-filled with no NUL, while info codes and the own ID use the
        // NUL-terminated fill.
        code.Code.assign("", TextFill::SpaceFilled);
    }
    // The ZVEI1 tones of digits 0..F, Hz x 10.
    f.UserToneStandard = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                          20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
}

void SetOptionDefaults(OptionSettings& o) {
    // Clearing every item first leaves each option that is not named below at 0. Only
    // LongPressTime differs.
    o.Item.fill(0);
    o.Item[OptionItem::LongPressTime] = 10;  // 1.0 s
    o.PowerOnPassword.assign("");
    o.RfSquelch1 = o.RfSquelch2 = 0;
    o.CustomScramble1 = o.CustomScramble2 = 0;
    o.PowerOnText.assign("Welcome", TextFill::SpaceFilled);
}

// Receive frequencies in MHz for six consecutive hyper channels: entry k goes to channel
// firstNumber + k. The calls with 1 and 7 therefore give channels 1..6 and 7..12 the same six
// frequencies.
constexpr double kHyperDefaultMHz[6] = {108, 220, 350, 400, 136, 400};

void SetHyperDefaults(RadioConfig& config, int band, int firstNumber) {
    for (int k = 0; k < 6; ++k) {
        SetHyperChannelRecord(config, firstNumber + k, band,
                              DefaultChannelRecord(firstNumber + k,
                                                   platform::NumberText(kHyperDefaultMHz[k])));
    }
}

}  // namespace

ChannelRecord DefaultChannelRecord(int number, const QString& rxText) {
    ChannelRecord r = BlankChannel(number);
    r.InUse = 1;
    r.ScanAdd = 1;
    // The frequency text is parsed, rounded and converted to the stored form, then narrowed to
    // Latin-1 bytes for the fixed field.
    r.RxFreq.assign(Stored9(platform::ToDouble(rxText)).toLatin1());
    r.TxCtcss = r.RxCtcss = kDefaultCtcssIndex;
    r.CustomCtcss = kDefaultCustomCtcss;
    return r;
}

ChannelRecord NewEmptyChannel(int number) {
    ChannelRecord r = BlankChannel(number);
    r.ScanAdd = 1;
    r.RxFreq.assign(kEmptyFreqText);
    r.TxCtcss = r.RxCtcss = kDefaultCtcssIndex;
    return r;
}

void SetConfigDefaults(RadioConfig& config) {
    SignalRecord& signal = config.Signal;
    SetDtmfDefaults(signal.Dtmf);
    SetTwoToneHeaderDefaults(signal.TwoTone);
    SetFiveToneDefaults(signal.FiveTone);
    // The 2-tone entries are set after the 5-tone block, which is the block order the header
    // describes.
    SetTwoToneEntryDefaults(signal.TwoTone);
    config.FiveToneDecodeTime = 2;
    SetOptionDefaults(signal.Option);
    config.BeepVolume = 0;
    config.ExternalSpeaker = 0;

    // Scan and alert are value-initialised as whole blocks, so unlike the other blocks every field
    // not set below goes back to its initial value.
    signal.Scan = ScanSettings{};
    signal.Scan.HangA = 5;
    signal.Scan.HangB = 5;
    signal.Alert = AlertSettings{};
    signal.Alert.PreAlertTime = 1;
    signal.Alert.LoneWorkTime = 5;

    for (int i = 0; i < kCommBookEntries; ++i) {
        CommBookEntry& entry = config.CommBook[static_cast<std::size_t>(i)];
        // Communication-book entries are numbered from 0, while limit channels and the frequency
        // list are numbered from 1.
        entry.Number = static_cast<int16_t>(i);
        entry.CallId.assign("");
        entry.Name.assign("");
    }
    for (int i = 0; i < kLimitChannels; ++i) {
        config.LimitChannel[static_cast<std::size_t>(i)].Number = static_cast<int16_t>(i + 1);
        config.LimitChannel[static_cast<std::size_t>(i)].InUse = 0;
    }
    for (int band = 0; band < kBands; ++band) {
        // Channels 1..6 and 7..12 of each band are rebuilt here. InitHyperDefaults7to12 repeats
        // only the second call.
        SetHyperDefaults(config, band, 1);
        SetHyperDefaults(config, band, 7);
        BandRecord& record = config.BandRec[static_cast<std::size_t>(band)];
        record.BandSettings.fill(0);
        // Only entries 8 and 14 of the band settings are non-zero by default.
        record.BandSettings[8] = 4;
        record.BandSettings[14] = 1;
        config.PerBand[static_cast<std::size_t>(band)] = 0;
    }
    for (FixedText<8>& record : config.EventRing.Record)
        record.assign("");
    config.EventRing.Newest = 0;
}

void SetFreqListDefaults(RadioConfig& config) {
    for (int i = 0; i < kFreqListEntries; ++i) {
        FreqListEntry& entry = config.FreqList[static_cast<std::size_t>(i)];
        entry.Number = static_cast<int16_t>(i + 1);
        entry.Flag = 0;
        entry.Freq.assign("00000000");
    }
    // The last list entry is the only one with flag 1 and a non-zero frequency.
    FreqListEntry& tv = config.FreqList[kFreqListEntries - 1];
    tv.Flag = 1;
    tv.Freq.assign("01080000");
}

void InitHyperDefaults7to12(RadioConfig& config) {
    for (int band = 0; band < kBands; ++band)
        SetHyperDefaults(config, band, 7);
}

bool AddChannel(AppState& state, int number, const QString& rxText, int mode, int band) {
    const ChannelRecord record = DefaultChannelRecord(number, rxText);
    if (mode == 0) {
        int16_t& count = state.CurConfig.ChannelCount;
        // A count below 0 or already at kMaxChannels is refused, so the table never grows past its
        // capacity. For example, a count of kMaxChannels returns false and stores nothing.
        if (count < 0 || count >= kMaxChannels)
            return false;
        state.ChannelTable[static_cast<std::size_t>(count)] = record;
        ++count;
        return true;
    }
    // Mode 1 stores only a number that IsHyperIndex accepts for this band. A rejected number falls
    // through to false, just like an unknown mode.
    if (mode == 1 && IsHyperIndex(number, band)) {
        SetHyperChannelRecord(state.CurConfig, number, band, record);
        return true;
    }
    return false;
}

void AddDefaultChannel1(AppState& state) {
    // The result of AddChannel is ignored, so with a full table nothing is added and no one is
    // told.
    AddChannel(state, 1, platform::FormatNumber(430, u"000.0000"), 0, 0);
}

bool NewChannelForSet(AppState& state, int number) {
    ChannelRecord r = BlankChannel(number);
    r.InUse = 1;
    // The frequency is the middle of receive range 0. For example, limits of 400 and 480 give
    // 440.0000.
    r.RxFreq.assign(
        Stored9((state.Ranges.RxLowLimit[0] + state.Ranges.RxHighLimit[0]) / 2).toLatin1());
    r.CustomCtcss = kDefaultCustomCtcss;

    // PlaceForNewChannel picks the storage of the current page and returns null when the number
    // has no place there. The record is copied in only after that check.
    ChannelRecord* slot = PlaceForNewChannel(state, state.CurChannelSet, number);
    if (!slot)
        return false;
    *slot = r;
    if (state.CurChannelSet == ChannelSet::Normal)
        ++state.CurConfig.ChannelCount;  // the slot was the next free one
    return true;
}

QString CheckCtcssText(const QString& text) {
    // Only numeric text is converted. Bounds are inclusive, and "#.0" gives one decimal, so "100"
    // becomes "100.0". Text that is not a number or lies out of range becomes the default.
    if (platform::IsNumeric(text)) {
        const double v = platform::ToDouble(text);
        if (v >= 62.5 && v <= 254.1)
            return platform::FormatNumber(v, u"#.0");
    }
    return QStringLiteral("151.1");
}

QString ComboItemOrDefault(int index, const QStringList& items, int defaultIndex) {
    // Both indexes are checked against the list, so a negative index or an empty list never
    // reaches operator[].
    if (index >= 0 && index < items.size())
        return items[index];
    if (defaultIndex >= 0 && defaultIndex < items.size())
        return items[defaultIndex];
    return QString();
}

}  // namespace config
