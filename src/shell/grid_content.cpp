/*
 * Turns a channel record into the texts of its grid row, and supplies the item lists and item
 * indices the cell editors use. BuildVocabulary is built from language lookups and CTCSS tones,
 * which stay fixed, and ChannelRowTexts, ListItemOf and ToneValuesOf all draw on it. Stored values
 * outside a list's range generally show as item 0. The transmit frequency is computed in whole 10
 * Hz units, which keeps offset arithmetic free of rounding drift.
 */
#include "shell/grid_content.h"

#include "config/code_text.h"
#include "shell/grid_layout.h"
#include "platform/numbers.h"

namespace shell {
namespace {

// The tone texts in list order; a stored CTCSS value is an index into this array.
constexpr const char* kTones[kCtcssTones] = {
    "62.5",  "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",
    "88.5",  "91.5",  "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8",
    "118.8", "123.0", "127.3", "131.8", "136.5", "141.3", "146.2", "151.4", "156.7",
    "159.8", "162.2", "165.5", "167.9", "171.3", "173.8", "177.3", "179.9", "183.5",
    "186.2", "189.9", "192.8", "196.6", "199.5", "203.5", "206.5", "210.7", "218.1",
    "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// Item texts of the step list, indexed by the stored Step.
constexpr const char* kSteps[] = {"2.5K", "5K",  "6.25K", "10K", "12.5K",
                                  "15K",  "20K", "25K",   "30K", "50K"};
// Short texts shown in the bandwidth cell; the list editors use the longer "KHz" forms from
// BuildVocabulary.
constexpr const char* kBandwidthCells[] = {"25K", "20K", "12.5K"};

QStringList Latin1List(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromLatin1(item);
    return list;
}

// Item `index` of `list`, or item 0 when the index lies outside it.
QString ItemOrFirst(const QStringList& list, int index) {
    // An empty list gives an empty text, so a missing vocabulary never indexes out of range.
    if (list.isEmpty())
        return {};
    return list.value(index >= 0 && index < list.size() ? index : 0);
}

// The transmit frequency of column 2 from the shown receive text.
QString TxCellText(const QString& rxText, const config::ChannelRecord& channel,
                   const config::FrequencyChecks& checks) {
    // A receive text that is not a number or is outside the receive range leaves the transmit cell
    // empty.
    if (!platform::IsNumeric(rxText) || !checks.InRxRange0or3(platform::ToDouble(rxText)))
        return {};
    // A shift direction other than 1 (down) or 2 (up) means the channel transmits on its receive
    // frequency.
    if (channel.ShiftDir != 1 && channel.ShiftDir != 2)
        return rxText;
    // Whole 10 Hz units, so that 145.5 - 0.6 is exactly 144.9.
    const auto units = [](const QString& mhz) {
        return platform::RoundHalfEven(platform::ToDouble(mhz) * 100000.0);
    };
    const int64_t rx = units(rxText);
    const int64_t offset = units(checks.Freq9ToShortText(channel.TxOffset));
    // For 145.5 with offset 0.6 and direction 1, 14550000 - 60000 = 14490000 units, shown as
    // "144.90000".
    const int64_t tx = channel.ShiftDir == 1 ? rx - offset : rx + offset;
    return platform::FormatNumber(static_cast<double>(tx) / 100000.0, u"#.00000");
}

QString PowerText(int16_t power, const GridVocabulary& words) {
    // Powers above 3 show as item 0, and negative ones fall back to item 0 inside ItemOrFirst.
    return ItemOrFirst(words.Powers, power > 3 ? 0 : power);
}

}  // namespace

const QStringList& CtcssToneTexts() {
    // The list is built once, on the first call, and shared by every later caller.
    static const QStringList tones = [] {
        QStringList list;
        for (const char* tone : kTones)
            list << QString::fromLatin1(tone);
        return list;
    }();
    return tones;
}

GridVocabulary BuildVocabulary(const LangLookup& lang) {
    GridVocabulary w;
    for (const char* step : kSteps)
        w.Steps << QString::fromLatin1(step);
    w.Bandwidths = Latin1List({"25KHz", "20KHz", "12.5KHz"});
    w.Powers = QStringList{lang(1204), lang(1221) + QLatin1Char('1'), lang(1221) + QLatin1Char('2'),
                           lang(1205)};
    w.Off = lang(1206);
    w.ToneTypes = QStringList{w.Off, QStringLiteral("CTCSS"), QStringLiteral("DCS")};
    w.Ctcss = CtcssToneTexts();
    // One more item follows the tones, after the last of them.
    w.Ctcss << lang(4031);
    for (int c = 0; c < kDcsCodes; ++c) {
        const QString code = config::OctPadded(static_cast<int16_t>(c), 3);
        w.Dcs << code + QLatin1Char('N');
        // The plain list holds the normal codes only, while the editor list holds all normal codes
        // first and all inverted ones after them, so editor item kDcsCodes + c is code c inverted.
        w.DcsEditor << QLatin1Char('D') + code + QLatin1Char('N');
    }
    for (int c = 0; c < kDcsCodes; ++c)
        w.DcsEditor << QLatin1Char('D') + config::OctPadded(static_cast<int16_t>(c), 3) +
                           QLatin1Char('I');
    w.OptSignals = QStringList{w.Off, QStringLiteral("DTMF"), QStringLiteral("2Tone"),
                               QStringLiteral("5Tone")};
    for (std::size_t c = 0; c < kHeaderKeys.size(); ++c)
        w.Headers[c] = lang(kHeaderKeys[c]);
    // Columns 8 and 9 get a second heading line; setHeaderHeight leaves room for it.
    w.Headers[8] += QStringLiteral("\r\n") + lang(kDecodeHeaderKey);
    w.Headers[9] += QStringLiteral("\r\n") + lang(kEncodeHeaderKey);
    return w;
}

namespace {

// The list item that shows the stored bandwidth (above 2 → 1, below 0 → 2).
int BandwidthItem(int16_t bandwidth) {
    if (bandwidth > 2)
        return 1;
    if (bandwidth < 0)
        return 2;
    return bandwidth;
}

QString BandwidthText(int16_t bandwidth) {
    return QString::fromLatin1(kBandwidthCells[BandwidthItem(bandwidth)]);
}

QString ToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t dcsInvert,
                 const GridVocabulary& words) {
    switch (type) {
    case 1:
        return ItemOrFirst(words.Ctcss, ctcss);
    case 2: {
        QString text = QLatin1Char('D') + ItemOrFirst(words.Dcs, dcs);
        // The DCS item ends in 'N', and an inverted code turns that last letter into 'I'.
        if (dcsInvert > 0)
            text.back() = QLatin1Char('I');
        return text;
    }
    default:
        return words.Off;
    }
}

QString OptSignalText(const config::ChannelRecord& channel, const GridVocabulary& words) {
    switch (channel.OptSignal) {
    case 1:
        // The DTMF memory is shown counting from 1, so DtmfId 0 reads "DTMF M1".
        return QStringLiteral("DTMF M") + QString::number(channel.DtmfId + 1);
    case 2:
        return QStringLiteral("2tone ") + QString::number(channel.TwoToneId);
    case 3:
        return QStringLiteral("5tone ") + QString::number(channel.FiveToneId);
    default:
        return words.Off;
    }
}

}  // namespace

RowTexts ChannelRowTexts(const config::ChannelRecord& channel, const GridVocabulary& words,
                         const config::FrequencyChecks& checks, const platform::TextCodec& codec) {
    RowTexts row;
    const QString rx = checks.Freq9ToText(channel.RxFreq);
    row.Cell[1] = rx;
    row.Cell[2] = TxCellText(rx, channel, checks);
    // The name bytes are decoded with the given codec, and the text stops at the first NUL.
    row.Cell[3] = config::CutAtNul(codec.decode(channel.Name.raw()));
    // A step outside the list leaves the cell empty instead of falling back to item 0.
    row.Cell[4] = channel.Step >= 0 && channel.Step < words.Steps.size()
                      ? words.Steps.at(channel.Step)
                      : QString();
    row.Cell[5] = BandwidthText(channel.Bandwidth);
    // A negative power leaves the power cell empty.
    if (channel.TxPower >= 0)
        row.Cell[7] = PowerText(channel.TxPower, words);
    row.Cell[8] = ToneText(channel.RxToneType, channel.RxCtcss, channel.RxDcs,
                           channel.RxDcsInvert, words);
    row.Cell[9] = ToneText(channel.TxToneType, channel.TxCtcss, channel.TxDcs,
                           channel.TxDcsInvert, words);
    row.Cell[10] = OptSignalText(channel, words);
    return row;
}

int ListItemOf(const config::ChannelRecord& channel, int col) {
    // A value outside 0..last selects item 0.
    const auto within = [](int value, int last) { return value >= 0 && value <= last ? value : 0; };
    switch (col) {
    case 4:
        return within(channel.Step, 9);
    case 5:
        return BandwidthItem(channel.Bandwidth);
    case 7:
        return within(channel.TxPower, 3);
    case 10:
        return within(channel.OptSignal, 3);
    default:
        return 0;
    }
}

ToneValues ToneValuesOf(const config::ChannelRecord& channel, int col) {
    // Column 8 gives the receive tone and every other column the transmit tone. The DCS code and
    // its invert flag share one value: invert 1 with code 23 gives 535.
    if (col == 8)
        return {channel.RxToneType, channel.RxCtcss,
                static_cast<int16_t>(channel.RxDcsInvert * 512 + channel.RxDcs)};
    return {channel.TxToneType, channel.TxCtcss,
            static_cast<int16_t>(channel.TxDcsInvert * 512 + channel.TxDcs)};
}

}  // namespace shell
