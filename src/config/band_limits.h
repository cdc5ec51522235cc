#pragma once
// The four frequency ranges of the current band variant. They are built from four
// description lines ("Rx(108 - 180 MHz) Tx(136 - 174 MHz)") and rebuilt whenever the
// band changes, before any frequency check runs.
#include <QString>
#include <array>

namespace config {

inline constexpr int kRangeCount = 4;

struct RangeTables {
    std::array<QString, kRangeCount> RangeDescText;
    std::array<QString, kRangeCount> RangeRxText;  // text inside "Rx(...)"
    std::array<QString, kRangeCount> RangeTxText;  // text inside "Tx(...)"
    // Inclusive limits in MHz.
    std::array<double, kRangeCount> RxLowLimit{};
    std::array<double, kRangeCount> RxHighLimit{};
    std::array<double, kRangeCount> TxLowLimit{};
    std::array<double, kRangeCount> TxHighLimit{};
};

// Makes the range lines of `band` current (band 1, or band 0 for any other value) and
// parses their limits.
void SetRangeDescriptions(RangeTables& ranges, int band);

// Parses every line of RangeDescText into its texts and limits.
void ParseBandLimits(RangeTables& ranges);

// Parses one line into range k. A line without "Rx(...)" and "Tx(...)" holding
// "low - high MHz" leaves range k empty (texts empty, limits 0) and returns false.
bool ParseBandLine(RangeTables& ranges, const QString& line, int k);

// The ranges of a band as the model dialog shows them: four lines joined by CR LF.
QString ModelRangeText(int band);

}  // namespace config
