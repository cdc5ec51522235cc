/*
 * Builds the texts that the channel grid and its editors show, and maps stored channel fields onto
 * list positions. BuildVocabulary gathers the fixed lists and the language-dependent words into a
 * GridVocabulary. ChannelRowTexts then renders one record's row from that vocabulary, reading
 * stored frequencies through FrequencyChecks. Frequency arithmetic uses whole 10 Hz units (100000
 * per MHz), so a transmit frequency derived from an offset comes out exact. The fixed lists are
 * built on first use in function-local statics and shared by reference after that.
 */
#include "config/channel_vocabulary.h"

#include "config/code_text.h"
#include "platform/numbers.h"

namespace config {
namespace {

// BuildVocabulary appends the user-tone word after these entries, so that word takes the index
// right after the last standard tone.
constexpr const char* kTones[kCtcssTones] = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",
    "88.5",  "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8",
    "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7",
    "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5",
    "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1",
    "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// The grid shows the bandwidth without "Hz".
constexpr const char* kBandwidthCells[] = {"25K", "20K", "12.5K"};

// Language keys of the headers of columns Label to Details; columns RxTone and TxTone join
// key 1107, a line break and their second key.
// language keys OTHER: 3006, 1101, 1140, 1103, 1104, 1106, 1108, 1109, 1107, 1110, 1117
constexpr std::array<int, GridColumn::Filler> kHeaderKeys = {
    3006, 1101, 1140, 1103, 1104, 1106, 1108, 1109, 1107, 1107, 1110, 1117};
constexpr int kDecodeHeaderKey = 1112;
constexpr int kEncodeHeaderKey = 1113;
// This one key supplies the "off" word for the tone types, the signalling types and the empty tone
// and signalling cells.
constexpr int kOffKey = 1206;
constexpr int kUserToneKey = 4031;

// 1 MHz is 100000 units of 10 Hz.
constexpr double kUnitsPerMHz = 100000.0;

QStringList Latin1List(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list;
}

// Item `index` of `list`, or item 0 when the index lies outside it.
QString ItemOrFirst(const QStringList& list, int index) {
    if (list.isEmpty())
        return {};
    // An out-of-range index maps to item 0 rather than to an empty string. Only an empty list
    // gives an empty result.
    return list.value(index >= 0 && index < list.size() ? index : 0);
}

int64_t UnitsOf(const QString& mhz) {
    // Rounding half-even absorbs binary fraction error. "145.5" × 100000 gives 14550000.
    return platform::RoundHalfEven(platform::ToDouble(mhz) * kUnitsPerMHz);
}

// The stored offset in 10 Hz units; a text that is not nine digits as the checks read it.
int64_t OffsetUnits(const FixedText<9>& stored, const FrequencyChecks& checks) {
    if (const std::optional<int64_t> units = StoredFreqUnits(stored))
        return *units;
    // When the stored text is not nine digits, it is read the way the checks show it and then
    // converted to units.
    return UnitsOf(checks.Freq9ToShortText(stored));
}

// The lists of the DCS codes as the grid shows them, the same in every language.
const QStringList& DcsCellTexts() {
    static const QStringList texts = [] {
        QStringList list;
        for (const QString& code : DcsCodeTexts())
            list << code + QLatin1Char('N');
        return list;
    }();
    return texts;
}

// "#.00000": no leading zero, five decimals, exact from the units.
QString UnitsText(int64_t units) {
    // Worked cases: 14550000 gives whole 145 and remainder 50000, so "145.50000". 60000 gives
    // whole 0, so ".60000". -60000 gives "-.60000".
    const int64_t magnitude = units < 0 ? -units : units;
    const int64_t whole = magnitude / 100000;
    QString text = units < 0 ? QStringLiteral("-") : QString();
    if (whole > 0)
        text += QString::number(whole);
    return text + QLatin1Char('.') + QString::number(magnitude % 100000).rightJustified(5, u'0');
}

// The list item that shows the stored bandwidth (above 2 → 1, below 0 → 2).
int BandwidthItem(int16_t bandwidth) {
    if (bandwidth > 2)
        return 1;
    if (bandwidth < 0)
        return 2;
    return bandwidth;
}

}  // namespace

QString ToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t dcsInvert,
                 const GridVocabulary& words) {
    switch (type) {
    case 1:
        return ItemOrFirst(words.Ctcss, ctcss);
    case 2: {
        // An inverted code turns, for example, "D023N" into "D023I". An index outside the list
        // shows item 0.
        QString text = QLatin1Char('D') + ItemOrFirst(words.Dcs, dcs);
        if (dcsInvert > 0)
            text.back() = QLatin1Char('I');
        return text;
    }
    default:
        return words.Off;
    }
}

QString OptSignalText(const ChannelRecord& channel, const GridVocabulary& words) {
    switch (channel.OptSignal) {
    case 1:
        // DtmfId counts from 0 but is shown from M1, matching the labels of DtmfIdTexts.
        return QStringLiteral("DTMF M") + QString::number(channel.DtmfId + 1);
    case 2:
        // The 2-tone and 5-tone ids are shown as stored entry indexes, the same texts that
        // InUseNumbers lists.
        return QStringLiteral("2tone ") + QString::number(channel.TwoToneId);
    case 3:
        return QStringLiteral("5tone ") + QString::number(channel.FiveToneId);
    default:
        return words.Off;
    }
}

const QStringList& CtcssToneTexts() {
    static const QStringList tones = [] {
        QStringList list;
        for (const char* tone : kTones)
            list << QString::fromLatin1(tone);
        return list;
    }();
    return tones;
}

const QStringList& DcsCodeTexts() {
    static const QStringList codes = [] {
        QStringList list;
        for (int c = 0; c < kDcsCodes; ++c)
            list << OctPadded(static_cast<int16_t>(c), 3);
        return list;
    }();
    return codes;
}

const QStringList& DcsEditorTexts() {
    static const QStringList texts = [] {
        QStringList list;
        // All normal codes come first, then all inverted ones. An item's position is therefore
        // invert × kDcsCodes + code, the same value ToneValuesOf produces.
        for (const QChar polarity : {u'N', u'I'})
            for (const QString& code : DcsCodeTexts())
                list << QLatin1Char('D') + code + polarity;
        return list;
    }();
    return texts;
}

namespace {

template <typename Entries>
QStringList InUseNumbers(const Entries& entries) {
    QStringList items;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].Flag == 0)
            items << QString::number(i);
    return items;
}

}  // namespace

QStringList DtmfIdTexts(const DtmfSettings& dtmf) {
    QStringList items;
    for (std::size_t i = 0; i < dtmf.Code.size(); ++i)
        if (dtmf.Code[i].Len > 0)
            items << QStringLiteral("M%1").arg(i + 1);
    return items;
}

QStringList TwoToneIdTexts(const TwoToneSettings& twoTone) { return InUseNumbers(twoTone.Entry); }

QStringList FiveToneIdTexts(const FiveToneSettings& fiveTone) {
    return InUseNumbers(fiveTone.List);
}

const QStringList& StepTexts() {
    static const QStringList steps =
        Latin1List({"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"});
    return steps;
}

const QStringList& BandwidthTexts() {
    static const QStringList bandwidths = Latin1List({"25KHz", "20KHz", "12.5KHz"});
    return bandwidths;
}

QStringList PowerTexts(const LangLookup& lang) {
    // There are four power items, indexes 0 to 3, the range that ListItemOf and ChannelRowTexts
    // accept.
    return {lang(1204), lang(1221) + QLatin1Char('1'), lang(1221) + QLatin1Char('2'), lang(1205)};
}

QStringList ToneTypeTexts(const LangLookup& lang) {
    return {lang(kOffKey), QStringLiteral("CTCSS"), QStringLiteral("DCS")};
}

QStringList OptSignalTexts(const LangLookup& lang) {
    return {lang(kOffKey), QStringLiteral("DTMF"), QStringLiteral("2Tone"), QStringLiteral("5Tone")};
}

GridVocabulary BuildVocabulary(const LangLookup& lang) {
    GridVocabulary w;
    w.Steps = StepTexts();
    w.Bandwidths = BandwidthTexts();
    w.Powers = PowerTexts(lang);
    w.Off = lang(kOffKey);
    w.ToneTypes = ToneTypeTexts(lang);
    w.Ctcss = CtcssToneTexts();
    // The user tone follows the standard tones. A stored CTCSS index equal to the count of
    // standard tones shows this word.
    w.Ctcss << lang(kUserToneKey);
    w.OptSignals = OptSignalTexts(lang);
    w.Dcs = DcsCellTexts();
    w.DcsEditor = DcsEditorTexts();
    for (std::size_t c = 0; c < kHeaderKeys.size(); ++c)
        w.Headers[c] = lang(kHeaderKeys[c]);
    // The decode and encode keys go on a second header line under the shared tone key.
    w.Headers[GridColumn::RxTone] += QStringLiteral("\r\n") + lang(kDecodeHeaderKey);
    w.Headers[GridColumn::TxTone] += QStringLiteral("\r\n") + lang(kEncodeHeaderKey);
    return w;
}

// language keys OTHER: 4075-4079
QStringList SquelchTexts(const LangLookup& lang) {
    constexpr int kFirstSquelchKey = 4075;
    QStringList texts;
    // The squelch words use consecutive language keys, one per mode, starting at 4075.
    for (int i = 0; i < kSquelchModes; ++i)
        texts << lang(kFirstSquelchKey + i);
    return texts;
}

std::vector<int> OfferedSquelchModes(int toneType, bool signalling) {
    const bool tone = toneType != 0;
    // The returned numbers are positions in SquelchTexts. A tone with signalling offers every
    // mode, a tone alone offers modes 0 and 1, signalling alone offers 0 and 2, and neither offers
    // only 0.
    if (tone && signalling)
        return {0, 1, 2, 3, 4};
    if (tone)
        return {0, 1};
    if (signalling)
        return {0, 2};
    return {0};
}

std::optional<int64_t> StoredFreqUnits(const FixedText<9>& stored) {
    int64_t units = 0;
    for (const char digit : stored.raw()) {
        // Any character that is not a digit gives no value, so the "F" filling of an empty
        // frequency gives none. "014550000" gives 14550000.
        if (digit < '0' || digit > '9')
            return std::nullopt;
        units = units * 10 + (digit - '0');
    }
    return units;
}

int64_t TxUnits(int64_t rxUnits, int64_t offsetUnits, int16_t shiftDir) {
    switch (shiftDir) {
    case 1:
        return rxUnits - offsetUnits;
    case 2:
        return rxUnits + offsetUnits;
    default:
        // A ShiftDir other than 1 or 2 transmits on the receive frequency.
        return rxUnits;
    }
}

QString TxCellText(const QString& rxText, const ChannelRecord& channel,
                   const FrequencyChecks& checks) {
    // The transmit cell stays empty when the receive text is not a number or fails InRxRange0or3.
    if (!platform::IsNumeric(rxText) || !checks.InRxRange0or3(platform::ToDouble(rxText)))
        return {};
    if (channel.ShiftDir != 1 && channel.ShiftDir != 2)
        return rxText;
    // Worked case: receive "145.50000" with offset "000060000" and ShiftDir 1 gives 14550000 -
    // 60000 = 14490000, shown as "144.90000".
    return UnitsText(
        TxUnits(UnitsOf(rxText), OffsetUnits(channel.TxOffset, checks), channel.ShiftDir));
}

RowTexts ChannelRowTexts(const ChannelRecord& channel, const GridVocabulary& words,
                         const FrequencyChecks& checks, const platform::TextCodec& codec) {
    using namespace GridColumn;
    RowTexts row;
    const QString rx = checks.Freq9ToText(channel.RxFreq);
    row.Cell[RxFreq] = rx;
    row.Cell[TxFreq] = TxCellText(rx, channel, checks);
    row.Cell[Name] = CutAtNul(codec.decode(channel.Name.raw()));
    // A step outside the list leaves the cell empty. By contrast, an oversized power falls back to
    // item 0.
    row.Cell[Step] = channel.Step >= 0 && channel.Step < words.Steps.size()
                         ? words.Steps.at(channel.Step)
                         : QString();
    row.Cell[Bandwidth] = QString::fromLatin1(kBandwidthCells[BandwidthItem(channel.Bandwidth)]);
    // A negative power leaves the cell empty, and a power above 3 shows item 0.
    if (channel.TxPower >= 0)
        row.Cell[TxPower] = ItemOrFirst(words.Powers, channel.TxPower > 3 ? 0 : channel.TxPower);
    row.Cell[RxTone] = ToneText(channel.RxToneType, channel.RxCtcss, channel.RxDcs,
                                channel.RxDcsInvert, words);
    row.Cell[TxTone] = ToneText(channel.TxToneType, channel.TxCtcss, channel.TxDcs,
                                channel.TxDcsInvert, words);
    row.Cell[OptSignal] = OptSignalText(channel, words);
    return row;
}

int ListItemOf(const ChannelRecord& channel, int col) {
    // A value outside its list selects item 0. Bandwidth instead follows BandwidthItem's mapping,
    // so 5 gives 1 and -1 gives 2.
    const auto within = [](int value, int last) { return value >= 0 && value <= last ? value : 0; };
    switch (col) {
    case GridColumn::Step:
        return within(channel.Step, 9);
    case GridColumn::Bandwidth:
        return BandwidthItem(channel.Bandwidth);
    case GridColumn::TxPower:
        return within(channel.TxPower, 3);
    case GridColumn::OptSignal:
        return within(channel.OptSignal, 3);
    default:
        return 0;
    }
}

ToneValues ToneValuesOf(const ChannelRecord& channel, int col) {
    // Any column other than RxTone reads the transmit fields. The DCS value combines polarity and
    // code, so inverted code 19 gives kDcsCodes + 19.
    if (col == GridColumn::RxTone)
        return {channel.RxToneType, channel.RxCtcss,
                static_cast<int16_t>(channel.RxDcsInvert * kDcsCodes + channel.RxDcs)};
    return {channel.TxToneType, channel.TxCtcss,
            static_cast<int16_t>(channel.TxDcsInvert * kDcsCodes + channel.TxDcs)};
}

}  // namespace config
