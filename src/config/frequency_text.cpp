/*
 * Converts between stored 9-digit frequency texts, shown MHz texts and whole 10 Hz units, and
 * checks entered RX and TX frequencies against the four ranges of the band variant and the six
 * hyper ranges. Each public check picks a Side (the RX or the TX limit arrays), works on it in
 * units through validate, snap, nearestEdge or defaultFreq, and converts back to MHz or to a shown
 * text only at the end. The range tables, hyper ranges and Prompts are held by reference and must
 * outlive the checks.
 */
#include "config/frequency_text.h"

#include "config/app_title.h"
#include "config/channel_record.h"
#include "config/code_text.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <algorithm>
#include <cstdlib>

namespace config {
namespace {

using Units = int64_t;
// One MHz is 100 000 units of 10 Hz: 145.125 MHz is 14 512 500 units.
constexpr double kUnitsPerMHz = 100000.0;

// Whole 10 Hz units of a MHz value, halves to even. Values far beyond any radio
// frequency are held back so that a number typed with many digits cannot overflow.
Units ToUnits(double mhz) {
    // 1e12 MHz times 1e5 is 1e17 units, far inside the int64_t range, so the rounded result always
    // fits.
    constexpr double kLimit = 1e12;
    return platform::RoundHalfEven(std::clamp(mhz, -kLimit, kLimit) * kUnitsPerMHz);
}

double ToMHz(Units units) {
    return static_cast<double>(units) / kUnitsPerMHz;
}

// "000.00000": at least three integer digits and exactly five decimals, exact from units.
QString ShownText(Units units) {
    // The sign is taken off first so that the division and remainder work on a non-negative value:
    // 14 512 500 gives "145" and "12500", hence "145.12500"; 500 gives "000.00500".
    const Units magnitude = units < 0 ? -units : units;
    const QString text = QString::number(magnitude / 100000).rightJustified(3, u'0') + u'.' +
                         QString::number(magnitude % 100000).rightJustified(5, u'0');
    return units < 0 ? u'-' + text : text;
}

// Returned by CalcTxAndOffset when it refuses its input or the RX range carries no offset.
const QString kZeroShown = QStringLiteral("000.00000");
const QString kZeroShort = QStringLiteral("0.00000");

bool IsEmptyStored(const QString& stored) {
    return stored.isEmpty() || stored == QLatin1StringView(kEmptyFreqText);
}

// A stored text read as MHz: its first four characters are the whole MHz.
QString StoredAsMHz(const QString& stored) {
    // "014512500" becomes "0145.12500", which reads as 145.125 MHz.
    return stored.left(4) + u'.' + stored.mid(4);
}

}  // namespace

// Refers to the RX or TX limit arrays of ranges_, so a Side is valid only as long as the range
// tables are.
struct FrequencyChecks::Side {
    const std::array<double, kRangeCount>& low;
    const std::array<double, kRangeCount>& high;
};

QString FreqTo9Digit(const QString& text) {
    if (!platform::IsNumeric(text))
        return {};
    // "145.125" times 1e5 is 14512500, padded to nine digits: "014512500".
    return platform::FormatNumber(platform::ToDouble(text) * kUnitsPerMHz, u"000000000");
}

int64_t SnapToGrid(int64_t units, int64_t base) {
    const int64_t distance = units - base;
    // Example with base 144 MHz (14 400 000): 145.126 MHz is a distance of 112 600, remainder 100,
    // not a multiple of 625, so it moves to 14 512 500. A negative distance has a negative
    // remainder, so subtracting it still moves toward the base.
    const int64_t r = distance % 250;  // remainders keep the sign of the distance
    return r != 0 && distance % 625 != 0 ? units - r : units;
}

bool InRange(double f, double high, double low) {
    return low <= f && f <= high;
}

bool IsTxCapable(double f) {
    return InRange(f, 174.0, 136.0) || InRange(f, 490.0, 400.0);
}

FrequencyChecks::FrequencyChecks(const RangeTables& ranges, const HyperRanges& hyper,
                                 platform::Prompts& prompts, LangLookup lang)
    : ranges_(ranges), hyper_(hyper), prompts_(prompts), lang_(std::move(lang)) {}

FrequencyChecks::Side FrequencyChecks::rxSide() const {
    return {ranges_.RxLowLimit, ranges_.RxHighLimit};
}

FrequencyChecks::Side FrequencyChecks::txSide() const {
    return {ranges_.TxLowLimit, ranges_.TxHighLimit};
}

// ---- Stored and shown texts -----------------------------------------------------------

QString FrequencyChecks::Freq9ToText(const QString& stored) const {
    const QString text = CutAtNul(stored);
    if (IsEmptyStored(text))
        return {};
    const QString mhz = StoredAsMHz(text);
    if (!platform::IsNumeric(mhz)) {
        notNumeric();
        // Shown in the shortest number form, not in the "000.00000" pattern.
        return platform::NumberText(ranges_.RxLowLimit[0]);
    }
    return platform::FormatNumber(platform::ToDouble(mhz), u"000.00000");
}

QString FrequencyChecks::Freq9ToText(const FixedText<9>& stored) const {
    return Freq9ToText(QString::fromLatin1(stored.raw()));
}

QString FrequencyChecks::Freq9ToShortText(const QString& stored) const {
    const QString text = CutAtNul(stored);
    if (IsEmptyStored(text))
        return kZeroShort;
    const QString mhz = StoredAsMHz(text);
    if (!platform::IsNumeric(mhz)) {
        notNumeric();
        return kZeroShort;
    }
    return platform::FormatNumber(platform::ToDouble(mhz), u"0.00000");
}

QString FrequencyChecks::Freq9ToShortText(const FixedText<9>& stored) const {
    return Freq9ToShortText(QString::fromLatin1(stored.raw()));
}

// ---- Checks of entered texts ----------------------------------------------------------

QString FrequencyChecks::CheckRxText(const QString& text, bool warn, int set, int number) const {
    const Side side = rxSide();
    // A non-numeric entry is replaced by the default (lower edge of range 0, or of the hyper
    // range) and, with warn, the warning is shown.
    return ShownText(platform::IsNumeric(text)
                         ? validate(platform::ToDouble(text), warn, set, number, side)
                         : defaultFreq(warn, set, number, side));
}

QString FrequencyChecks::CheckTxText(const QString& text, bool warn, int set, int number) const {
    const Side side = txSide();
    return ShownText(platform::IsNumeric(text)
                         ? validate(platform::ToDouble(text), warn, set, number, side)
                         : defaultFreq(warn, set, number, side));
}

QString FrequencyChecks::CheckFreqText(const QString& text, bool isRx, bool warn) const {
    // Checked as a normal channel; number 0 is never used by the normal set.
    return isRx ? CheckRxText(text, warn, ChannelSet::Normal, 0)
                : CheckTxText(text, warn, ChannelSet::Normal, 0);
}

QString FrequencyChecks::CalcTxAndOffset(const QString& offsetText, const QString& rxText,
                                         int16_t& direction, bool warn, int set,
                                         int number) const {
    // Callers pass a checked RX text; anything else is refused like a bad offset.
    if (!platform::IsNumeric(offsetText) || !platform::IsNumeric(rxText))
        return kZeroShown;
    const double rxMHz = platform::ToDouble(rxText);
    const Units rx = ToUnits(rxMHz);
    const Units offset = ToUnits(platform::ToDouble(offsetText));
    // Direction 1 subtracts the offset, 2 adds it, any other value gives TX = RX. Example: RX
    // 145.600, offset 0.600, direction 1 gives 145.000.
    const Units candidate = direction == 1 ? rx - offset : direction == 2 ? rx + offset : rx;
    Units tx = validate(ToMHz(candidate), warn, set, number, txSide());

    // An RX value that lies in no range is treated as range 0.
    const int i = std::max(0, firstRangeHolding(rxMHz, rxSide()));
    if (i == 1 || i == 2)
        return kZeroShown;  // the 220 and 350 MHz ranges carry no offset
    // The TX is checked against the TX range with the same index as the RX range, so a TX that
    // validate placed in another band falls back to that range's lower TX edge.
    if (!InRange(ToMHz(tx), ranges_.TxHighLimit[i], ranges_.TxLowLimit[i]))
        tx = ToUnits(ranges_.TxLowLimit[i]);

    const Units m = tx - rx;
    // Direction follows the sign of TX − RX: 145.000 − 145.600 gives 1 and the shown offset
    // "000.60000".
    direction = m == 0 ? 0 : m < 0 ? 1 : 2;
    if (direction != 0)
        return ShownText(std::abs(m));
    // TX equals RX: the offset keeps its magnitude for a later change of direction.
    return platform::FormatNumber(platform::ToDouble(offsetText), u"000.00000");
}

// ---- Checks of values -----------------------------------------------------------------

double FrequencyChecks::ValidateRxFreq(double f, bool warn, int set, int number) const {
    return ToMHz(validate(f, warn, set, number, rxSide()));
}

double FrequencyChecks::ValidateTxFreq(double f, bool warn, int set, int number) const {
    return ToMHz(validate(f, warn, set, number, txSide()));
}

double FrequencyChecks::SnapRxToGrid(double f) const { return ToMHz(snap(f, rxSide())); }
double FrequencyChecks::SnapTxToGrid(double f) const { return ToMHz(snap(f, txSide())); }

double FrequencyChecks::NearestRxEdge(double f, bool warn) const {
    return ToMHz(nearestEdge(f, warn, rxSide()));
}

double FrequencyChecks::NearestTxEdge(double f, bool warn) const {
    return ToMHz(nearestEdge(f, warn, txSide()));
}

double FrequencyChecks::DefaultRxFreq(bool warn, int set, int number) const {
    return ToMHz(defaultFreq(warn, set, number, rxSide()));
}

double FrequencyChecks::DefaultTxFreq(bool warn, int set, int number) const {
    return ToMHz(defaultFreq(warn, set, number, txSide()));
}

bool FrequencyChecks::HyperInRange(double f, int number) const {
    const HyperRange* range = hyperRange(number);
    // The edge texts are parsed again on each call; false when number is below 1.
    return range && InRange(f, platform::ToDouble(range->HighText), platform::ToDouble(range->LowText));
}

double FrequencyChecks::HyperNearestEdge(double f, bool warn, int number) const {
    const HyperRange* range = hyperRange(number);
    // Returns 0.0 for number below 1, and then shows no warning.
    return range ? ToMHz(hyperNearestEdge(f, warn, *range)) : 0.0;
}

bool FrequencyChecks::InRxRange0or3(double f) const {
    return InRange(f, ranges_.RxHighLimit[0], ranges_.RxLowLimit[0]) ||
           InRange(f, ranges_.RxHighLimit[3], ranges_.RxLowLimit[3]);
}

int16_t FrequencyChecks::RxRangeIndex(const QString& text) const {
    const QString value = CutAtNul(text);
    if (!platform::IsNumeric(value))
        return kRangeCount;
    const int i = firstRangeHolding(platform::ToDouble(value), rxSide());
    // A value in no range gives 4, the same as a non-numeric text.
    return static_cast<int16_t>(i < 0 ? kRangeCount : i);
}

void FrequencyChecks::OutOfRangeWarning() const {
    // Without a language look-up the message text is empty; the title is the application title.
    prompts_.messageBox(lang_ ? lang_(2001) : QString(), kAppTitle.toString(),
                        platform::Buttons::Ok, platform::Icon::Exclamation);
}

// ---- Internals ------------------------------------------------------------------------

const HyperRange* FrequencyChecks::hyperRange(int number) const {
    return HyperRangeOf(hyper_, number);
}

int FrequencyChecks::firstRangeHolding(double f, const Side& side) const {
    // When ranges overlap, the lowest index wins; -1 when none holds f.
    for (int k = 0; k < kRangeCount; ++k) {
        if (InRange(f, side.high[k], side.low[k]))
            return k;
    }
    return -1;
}

FrequencyChecks::Units FrequencyChecks::validate(double f, bool warn, int set, int number,
                                                 const Side& side) const {
    // Normal and limit channels are checked alike; an unknown set gives 0 units with no warning.
    switch (set) {
    case ChannelSet::Normal:
    case ChannelSet::Limit:
        return firstRangeHolding(f, side) >= 0 ? snap(f, side) : nearestEdge(f, warn, side);
    case ChannelSet::Hyper1:
    case ChannelSet::Hyper2: {
        // Hyper channels keep to their own range for RX and TX alike; the grid is still
        // measured from the band range that holds the value.
        const HyperRange* range = hyperRange(number);
        if (!range)
            return 0;
        // In-range hyper values are snapped with the band Side, so the grid base is the lower edge
        // of the band range holding f, or 0 when none does.
        return HyperInRange(f, number) ? snap(f, side) : hyperNearestEdge(f, warn, *range);
    }
    default:
        return 0;
    }
}

// The grid is counted from the lower edge of the range that holds the value.
FrequencyChecks::Units FrequencyChecks::snap(double f, const Side& side) const {
    const int k = firstRangeHolding(f, side);
    // Example: range lower edge 144 MHz, f 145.1226 gives 14 512 260 units, remainder 10, result
    // 14 512 250 (145.1225 MHz).
    return SnapToGrid(ToUnits(f), k >= 0 ? ToUnits(side.low[k]) : 0);
}

// The closest of lower 0, upper 0, lower 1, ... upper 3; on equal distance the earlier.
FrequencyChecks::Units FrequencyChecks::nearestEdge(double f, bool warn, const Side& side) const {
    if (warn)
        OutOfRangeWarning();
    const Units c = ToUnits(f);
    // Only a strictly smaller distance replaces best, so on a tie the edge met first in the loop
    // stays.
    Units best = ToUnits(side.low[0]);
    for (int k = 0; k < kRangeCount; ++k) {
        for (const Units edge : {ToUnits(side.low[k]), ToUnits(side.high[k])}) {
            if (std::abs(c - edge) < std::abs(c - best))
                best = edge;
        }
    }
    return best;
}

// The nearer edge of the hyper range; on equal distance the upper edge.
FrequencyChecks::Units FrequencyChecks::hyperNearestEdge(double f, bool warn,
                                                         const HyperRange& range) const {
    if (warn)
        OutOfRangeWarning();
    const Units c = ToUnits(f);
    const Units lower = ToUnits(platform::ToDouble(range.LowText));
    const Units upper = ToUnits(platform::ToDouble(range.HighText));
    // Only when the upper edge is strictly farther is the lower chosen; for range 108..180 and f
    // 144, both are 36 MHz away and 180 is returned.
    return std::abs(c - upper) > std::abs(c - lower) ? lower : upper;
}

FrequencyChecks::Units FrequencyChecks::defaultFreq(bool warn, int set, int number,
                                                    const Side& side) const {
    // Callers reach this when the entry is unusable, so the warning comes before the replacement.
    if (warn)
        OutOfRangeWarning();
    switch (set) {
    case ChannelSet::Normal:
    case ChannelSet::Limit:
        return ToUnits(side.low[0]);
    case ChannelSet::Hyper1:
    case ChannelSet::Hyper2: {
        const HyperRange* range = hyperRange(number);
        return range ? ToUnits(platform::ToDouble(range->LowText)) : 0;
    }
    default:
        return 0;
    }
}

void FrequencyChecks::notNumeric() const {
    // Fixed English text, not taken from the language files, with no icon.
    prompts_.messageBox(QStringLiteral("Not IsNumeric"), kAppTitle.toString(),
                        platform::Buttons::Ok, platform::Icon::None);
}

}  // namespace config
