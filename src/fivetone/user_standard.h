#pragma once
// The frequencies of the user-defined 5-tone standard as its dialog edits them: Hz with
// one decimal in the boxes, 0.1 Hz in the record.
#include <QString>
#include <cstdint>
#include <optional>

namespace fivetone {

inline constexpr double kUserFrequencyMinHz = 288.5;
inline constexpr double kUserFrequencyMaxHz = 3106.0;

// The text a box holds after the user has left it: a text that is not a number becomes
// "288.5", a number below the range "288.5", above it "3106.0"; a number in the range
// stays exactly as typed.
QString CorrectedUserFrequency(const QString& text);

// The stored value of a box's text, in 0.1 Hz rounded half to even; none for a text that
// is not a number (its element stays) or whose value leaves the 16-bit range.
std::optional<int16_t> StoredUserFrequency(const QString& text);

}  // namespace fivetone
