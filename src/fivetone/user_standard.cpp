/*
 * Checks and converts the user standard's frequency texts. One function clamps a box's text to the
 * range 288.5..3106.0 Hz; the other turns a text into the stored value in 0.1 Hz.
 */
#include "fivetone/user_standard.h"

#include "platform/numbers.h"

#include <limits>

namespace fivetone {

QString CorrectedUserFrequency(const QString& text) {
    if (!platform::IsNumeric(text))
        return QStringLiteral("288.5");
    const double hz = platform::ToDouble(text);
    if (hz < kUserFrequencyMinHz)
        return QStringLiteral("288.5");
    if (hz > kUserFrequencyMaxHz)
        return QStringLiteral("3106.0");
    return text;
}

std::optional<int16_t> StoredUserFrequency(const QString& text) {
    if (!platform::IsNumeric(text))
        return std::nullopt;
    // Example: "1000.25" gives 10002.5, which rounds half to even to 10002.
    const int64_t tenths = platform::RoundHalfEven(platform::ToDouble(text) * 10);
    if (tenths < std::numeric_limits<int16_t>::min() || tenths > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(tenths);
}

}  // namespace fivetone
