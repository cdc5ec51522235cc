#pragma once
// The batch editor's value boxes: how the range boxes read while typing, and how every
// value box is normalised when it is left (and again before an Apply reads it). Nothing
// here refuses or reports: a text that cannot be used becomes a usable one.
//
// Boxes: Text1(0..1) the channel range; Text2(0) receive start MHz, (1) receive step kHz,
// (2) transmit offset MHz, (3) transmit start MHz, (4) transmit step kHz, (5) and (6) the
// decode and encode tone intervals, (7) the name or its prefix, (8) the start ID, (9) the
// ID step.
#include "config/band_limits.h"

#include <QString>

namespace config {
class FrequencyChecks;
}

namespace channels {

inline constexpr int kRangeBoxMax = 758;
inline constexpr int kStepBoxMax = 1000;  // kHz

// A range box's text after a change: a number above 758 gives "758", a number from 0 its
// whole part ("07" → "7"), anything else "0".
QString RangeBoxText(const QString& text);

// A step box (Text2(1), Text2(4)) while typing: a number above 1000 gives "1000".
QString StepBoxWhileTyping(const QString& text);

// `rData` when it is a number, else `rDef`.
QString DefaultData(const QString& rData, const QString& rDef);

// A frequency (MHz) snapped to the grid of the receive (`isRx`) or transmit range that
// holds it, counted from that range's lower limit in whole MHz; a frequency in no range
// gives the lower limit of range 0.
double StepDataFre(double rData, bool isRx, const config::RangeTables& ranges);

// An offset (MHz) snapped to the grid counted from 0, as "#0.00000"; not a number gives
// "0.00000".
QString StepDataFree(const QString& text);

// A step (kHz) snapped to the grid counted from 0, as its shortest text ("12.5", "6.25",
// "0").
QString StepData(const QString& text);

// Box Text2(index) on leaving. `idText` is the text of Text2(8), which limits the length
// of the ID step in Text2(9). Frequencies are checked without a warning.
QString ValueBoxOnLeaving(int index, const QString& text, const QString& idText,
                          const config::FrequencyChecks& checks,
                          const config::RangeTables& ranges);

}  // namespace channels
