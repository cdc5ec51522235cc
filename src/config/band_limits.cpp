/*
 * Fills RangeTables from text lines such as "Rx(108 - 180 MHz) Tx(136 - 174 MHz)".
 * SetRangeDescriptions copies the band's built-in lines and ParseBandLimits parses each line with
 * ParseBandLine. ParseBandLine takes the text inside "Rx(" and "Tx(" and splits each "low - high
 * MHz" at its spaces. A line that fails leaves its range empty. ModelRangeText keeps separate
 * display lines that are never parsed.
 */
#include "config/band_limits.h"

#include "platform/numbers.h"

#include <QStringList>
#include <optional>

namespace config {
namespace {

constexpr std::array<const char*, kRangeCount> kBand0Lines = {
    "Rx(108 - 180 MHz) Tx(136 - 174 MHz)",
    "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
    "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)",
    "Rx(400 - 523 MHz) Tx(400 - 490 MHz)",
};
constexpr std::array<const char*, kRangeCount> kBand1Lines = {
    "Rx(108 - 180 MHz) Tx(144 - 146 MHz)",
    "Rx(220 - 260 MHz) Tx(220 - 260 MHz)",
    "Rx(350 - 399.995 MHz) Tx(350 - 399.995 MHz)",
    "Rx(400 - 523 MHz) Tx(430 - 440 MHz)",
};

// The text between `marker` and the next ")", or nothing when either is missing.
std::optional<QString> Bracketed(const QString& line, QLatin1StringView marker) {
    // For the marker "Tx(" and "Rx(220 - 260 MHz) Tx(220 - 260 MHz)", the result is "220 - 260
    // MHz".
    const qsizetype open = line.indexOf(marker);
    if (open < 0)
        return std::nullopt;
    const qsizetype from = open + marker.size();
    const qsizetype close = line.indexOf(u')', from);
    if (close < 0)
        return std::nullopt;
    return line.mid(from, close - from);
}

// "350 - 399.995 MHz": the number before the first space and the one between the second
// and third space.
bool ParseLimits(const QString& text, double& low, double& high) {
    // In "350 - 399.995 MHz" the spaces are at 3, 5 and 13, so the low text is left(3) = "350" and
    // the high text is mid(6, 7) = "399.995".
    const qsizetype s1 = text.indexOf(u' ');
    const qsizetype s2 = s1 < 0 ? -1 : text.indexOf(u' ', s1 + 1);
    const qsizetype s3 = s2 < 0 ? -1 : text.indexOf(u' ', s2 + 1);
    // A text with fewer than three spaces fails, for example "108 - 180" without "MHz".
    if (s3 < 0)
        return false;
    const QString lowText = text.left(s1);
    const QString highText = text.mid(s2 + 1, s3 - s2 - 1);
    if (!platform::IsNumeric(lowText) || !platform::IsNumeric(highText))
        return false;
    low = platform::ToDouble(lowText);
    high = platform::ToDouble(highText);
    return true;
}

}  // namespace

void SetRangeDescriptions(RangeTables& ranges, int band) {
    // Any band other than 1 takes the band 0 lines.
    const auto& lines = band == 1 ? kBand1Lines : kBand0Lines;
    for (int k = 0; k < kRangeCount; ++k)
        ranges.RangeDescText[k] = QString::fromLatin1(lines[k]);
    ParseBandLimits(ranges);
}

void ParseBandLimits(RangeTables& ranges) {
    for (int k = 0; k < kRangeCount; ++k)
        ParseBandLine(ranges, ranges.RangeDescText[k], k);
}

bool ParseBandLine(RangeTables& ranges, const QString& line, int k) {
    // An out-of-range k leaves every table untouched.
    if (k < 0 || k >= kRangeCount)
        return false;
    const auto rx = Bracketed(line, QLatin1StringView("Rx("));
    const auto tx = Bracketed(line, QLatin1StringView("Tx("));
    double rxLow = 0, rxHigh = 0, txLow = 0, txHigh = 0;
    // Both brackets must parse; if either fails, the Rx and Tx texts and limits of range k are all
    // cleared to empty and zero.
    const bool ok = rx && tx && ParseLimits(*rx, rxLow, rxHigh) && ParseLimits(*tx, txLow, txHigh);
    ranges.RangeRxText[k] = ok ? *rx : QString();
    ranges.RangeTxText[k] = ok ? *tx : QString();
    ranges.RxLowLimit[k] = ok ? rxLow : 0.0;
    ranges.RxHighLimit[k] = ok ? rxHigh : 0.0;
    ranges.TxLowLimit[k] = ok ? txLow : 0.0;
    ranges.TxHighLimit[k] = ok ? txHigh : 0.0;
    return ok;
}

QString ModelRangeText(int band) {
    // The middle two display lines carry no Tx part, unlike the parsed lines.
    const QStringList lines = band == 1
        ? QStringList{QStringLiteral("Rx(108 - 180 MHz) Tx(144 - 146 MHz)"),
                      QStringLiteral("Rx(220 - 260 MHz)"), QStringLiteral("Rx(350 - 399.995 MHz)"),
                      QStringLiteral("Rx(400 - 523 MHz) Tx(430 - 440 MHz)")}
        : QStringList{QStringLiteral("Rx(108 - 180 MHz) Tx(136 - 174 MHz)"),
                      QStringLiteral("Rx(220 - 260 MHz)"), QStringLiteral("Rx(350 - 399.995 MHz)"),
                      QStringLiteral("Rx(400 - 523 MHz) Tx(400 - 490 MHz)")};
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace config
