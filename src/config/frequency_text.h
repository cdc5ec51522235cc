#pragma once
// Frequency texts and the checks every entered receive (RX) and transmit (TX) frequency
// passes.
//
// Stored channel texts are 9 digits in 10 Hz units ("014512500", "FFFFFFFFF" = empty);
// shown texts are MHz with 5 decimals ("145.12500"). Values cross the interface as MHz;
// inside, once a value has been rounded to 10 Hz, all arithmetic is on whole 10 Hz units so
// that a sum such as RX + offset lands exactly on a range edge instead of a hair beside it.
#include "config/band_limits.h"
#include "config/fixed_text.h"
#include "config/hyper_channels.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace platform {
class Prompts;
}

namespace config {

// Stored channel text of a shown text: "145.125" → "014512500", "145" → "014500000".
// The empty text, and any text that is not a number, give the empty text.
QString FreqTo9Digit(const QString& text);

// The frequency grid, in whole 10 Hz units: a value whose distance from `base` is a
// multiple of 2.5 kHz (250 units) or of 6.25 kHz (625 units) stays; any other moves to the
// 2.5 kHz grid point next to it on the side of the base.
int64_t SnapToGrid(int64_t units, int64_t base);

// low <= f <= high (note the order: value, upper, lower).
bool InRange(double f, double high, double low);

// 136..174 or 400..490 MHz, whatever the band variant.
bool IsTxCapable(double f);

// The text of language key `key` (section "OTHER" of the current language file).
using LangLookup = std::function<QString(int key)>;

// The checks against the ranges of the current band variant and the hyper ranges. Cheap
// to build; build one where needed from the application state.
//
// `set` is the channel set (0 normal, 1 limit, 2 and 3 the hyper channels of band 0 and
// 1) and `number` the channel number, which selects the hyper range. `warn` true shows
// the out-of-range warning where a value is moved to an edge or replaced.
class FrequencyChecks {
public:
    FrequencyChecks(const RangeTables& ranges, const HyperRanges& hyper,
                    platform::Prompts& prompts, LangLookup lang);

    // Shown texts of stored texts. The empty text and "FFFFFFFFF" give the empty text
    // (respectively "0.00000"); a damaged stored text shows "Not IsNumeric" and gives the
    // lower RX limit of range 0 (respectively "0.00000").
    QString Freq9ToText(const QString& stored) const;
    QString Freq9ToText(const FixedText<9>& stored) const;
    QString Freq9ToShortText(const QString& stored) const;
    QString Freq9ToShortText(const FixedText<9>& stored) const;

    // Checked shown text ("000.00000") of an entered text.
    QString CheckRxText(const QString& text, bool warn, int set, int number) const;
    QString CheckTxText(const QString& text, bool warn, int set, int number) const;
    QString CheckFreqText(const QString& text, bool isRx, bool warn) const;

    // The transmit offset as a shown text; rewrites `direction` (the channel's ShiftDir)
    // to match the checked transmit frequency. `rxText` has passed CheckRxText.
    QString CalcTxAndOffset(const QString& offsetText, const QString& rxText, int16_t& direction,
                            bool warn, int set, int number) const;

    // Values in MHz.
    double ValidateRxFreq(double f, bool warn, int set, int number) const;
    double ValidateTxFreq(double f, bool warn, int set, int number) const;
    double SnapRxToGrid(double f) const;
    double SnapTxToGrid(double f) const;
    double NearestRxEdge(double f, bool warn) const;
    double NearestTxEdge(double f, bool warn) const;
    double DefaultRxFreq(bool warn, int set, int number) const;
    double DefaultTxFreq(bool warn, int set, int number) const;

    // The hyper range of channel `number`; false / 0 for a number below 1.
    bool HyperInRange(double f, int number) const;
    double HyperNearestEdge(double f, bool warn, int number) const;

    // f lies in RX range 0 or RX range 3 (the VHF and UHF receive ranges).
    bool InRxRange0or3(double f) const;

    // Index 0..3 of the first RX range holding the MHz value of `text` (cut at its NUL);
    // 4 for an empty or non-numeric text and a value in no range.
    int16_t RxRangeIndex(const QString& text) const;

    // Tells the user that a frequency was moved to the nearest edge (language key 2001).
    void OutOfRangeWarning() const;

private:
    struct Side;
    using Units = int64_t;  // 10 Hz

    Side rxSide() const;
    Side txSide() const;
    const HyperRange* hyperRange(int number) const;
    Units validate(double f, bool warn, int set, int number, const Side& side) const;
    Units snap(double f, const Side& side) const;
    Units nearestEdge(double f, bool warn, const Side& side) const;
    Units hyperNearestEdge(double f, bool warn, const HyperRange& range) const;
    Units defaultFreq(bool warn, int set, int number, const Side& side) const;
    int firstRangeHolding(double f, const Side& side) const;
    void notNumeric() const;

    const RangeTables& ranges_;
    const HyperRanges& hyper_;
    platform::Prompts& prompts_;
    LangLookup lang_;
};

}  // namespace config
