/*
 * Normalises the texts of the batch editor's value boxes. Range boxes are clamped to whole numbers
 * from 0 to 758. Step boxes are capped while typing. When a box is left, ValueBoxOnLeaving picks
 * the rule for its index. Frequencies, offsets and steps are turned into whole 10 Hz units,
 * snapped with config::SnapToGrid and turned back into MHz or kHz text.
 */
#include "channels/batch_values.h"

#include "config/frequency_text.h"
#include "platform/numbers.h"

#include <cmath>

namespace channels {
namespace {

// One MHz is 100000 units of 10 Hz and one kHz is 100 units, so 145.0125 MHz becomes 14501250
// units and 12.5 kHz becomes 1250.
constexpr double kUnitsPerMHz = 100000.0;
constexpr double kUnitsPerKHz = 100.0;

// A text that is not a number counts as 0, so "abc" in the offset box comes out as "0.00000".
double ValueOrZero(const QString& text) {
    return platform::IsNumeric(text) ? platform::ToDouble(text) : 0.0;
}

// A typed value in 10 Hz units; the boxes' lengths keep it far inside 64 bits.
int64_t Units(double value, double unitsPerValue) {
    // Rounding to a whole unit removes the small floating-point error of the multiplication before
    // the value reaches the integer grid.
    return platform::RoundHalfEven(value * unitsPerValue);
}

QString FrequencyText(double mhz) {
    return platform::FormatNumber(mhz, u"#0.00000");
}

}  // namespace

QString RangeBoxText(const QString& text) {
    if (!platform::IsNumeric(text))
        return QStringLiteral("0");
    const double v = platform::ToDouble(text);
    // "1000" gives "758", "12.9" gives "12" by truncation, and a negative number gives "0".
    if (v > kRangeBoxMax)
        return QString::number(kRangeBoxMax);
    return v >= 0 ? QString::number(static_cast<int>(std::trunc(v))) : QStringLiteral("0");
}

QString StepBoxWhileTyping(const QString& text) {
    // Only the upper cap applies here; a negative or non-numeric text passes unchanged until
    // StepData normalises it when the box is left.
    if (platform::IsNumeric(text) && platform::ToDouble(text) > kStepBoxMax)
        return QString::number(kStepBoxMax);
    return text;
}

QString DefaultData(const QString& rData, const QString& rDef) {
    return platform::IsNumeric(rData) ? rData : rDef;
}

double StepDataFre(double rData, bool isRx, const config::RangeTables& ranges) {
    const auto& low = isRx ? ranges.RxLowLimit : ranges.TxLowLimit;
    const auto& high = isRx ? ranges.RxHighLimit : ranges.TxHighLimit;
    // Ranges are tried in order 0 to 3, and the first that holds the frequency wins. InRange takes
    // the high limit before the low one.
    for (int i = 0; i < config::kRangeCount; ++i) {
        if (config::InRange(rData, high[i], low[i])) {
            // The grid origin is the range's lower limit rounded to whole MHz, in 10 Hz units; a
            // low limit of 136 gives 13600000.
            const int64_t base = platform::RoundHalfEven(low[i]) * 100000;
            return static_cast<double>(config::SnapToGrid(Units(rData, kUnitsPerMHz), base)) /
                   kUnitsPerMHz;
        }
    }
    // A frequency in no range falls back to the low limit of range 0, which is 108 for the receive
    // ranges of either band.
    return low[0];
}

QString StepDataFree(const QString& text) {
    const int64_t x = config::SnapToGrid(Units(ValueOrZero(text), kUnitsPerMHz), 0);
    return FrequencyText(static_cast<double>(x) / kUnitsPerMHz);
}

QString StepData(const QString& text) {
    const int64_t x = config::SnapToGrid(Units(ValueOrZero(text), kUnitsPerKHz), 0);
    return platform::NumberText(static_cast<double>(x) / kUnitsPerKHz);
}

QString ValueBoxOnLeaving(int index, const QString& text, const QString& idText,
                          const config::FrequencyChecks& checks,
                          const config::RangeTables& ranges) {
    // Indexes 0 and 3 are the receive and transmit starts, and index == 0 marks the receive box
    // for the check. Index 7, the name, falls to default and is kept as typed.
    switch (index) {
    case 0:
    case 3: {
        // The transmit start is snapped against the receive ranges too: every range edge
        // is a whole MHz, so the grid comes out the same.
        const QString checked = checks.CheckFreqText(text, index == 0, false);
        return FrequencyText(StepDataFre(platform::ToDouble(checked), true, ranges));
    }
    case 1:
    case 4:
        return StepData(text);
    case 2:
        return StepDataFree(text);
    case 5:
    case 6:
    case 8:
        return DefaultData(text, QStringLiteral("0"));
    case 9:
        // The ID step is cut to the length of the start ID text: a start ID "123" with step "0045"
        // gives "004".
        return DefaultData(text, QStringLiteral("0")).left(idText.size());
    default:
        return text;
    }
}

}  // namespace channels
