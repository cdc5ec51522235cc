/*
 * Builds the six hyper receive ranges from fixed texts and maps hyper channel numbers to those
 * ranges, to row labels, to their records in the band records of a RadioConfig and to addresses in
 * the radio memory image. InitHyperRanges must run before the look-ups, since they read the
 * LowText and HighText it derives. Every record access goes through Slot, which checks band and
 * number with IsHyperIndex and gives nullptr otherwise, so callers get an empty record or no
 * change.
 */
#include "config/hyper_channels.h"

#include "platform/numbers.h"

namespace config {
namespace {

constexpr std::array<const char*, kHyperRangeCount> kRangeTexts = {
    "108 - 180 MHz", "220 - 260 MHz", "350 - 399.995 MHz",
    "400 - 523 MHz", "136 - 174 MHz", "400 - 523 MHz",
};

// The number in `text` written back in its shortest form ("108", "399.995").
QString EdgeText(const QString& text) {
    return platform::NumberText(platform::ToDouble(text));
}

// Hyper channels 1..6 and 7..12 sit at index n - 1 of the band record.
template <class Config>
auto Slot(Config& config, int n, int band) -> decltype(&config.BandRec[0].Hyper[0]) {
    if (!IsHyperIndex(n, band))
        return nullptr;
    return &config.BandRec[static_cast<std::size_t>(band)].Hyper[static_cast<std::size_t>(n - 1)];
}

}  // namespace

void InitHyperRanges(HyperRanges& ranges) {
    for (int i = 0; i < kHyperRangeCount; ++i) {
        HyperRange& r = ranges.Range[static_cast<std::size_t>(i)];
        r.RangeText = QString::fromLatin1(kRangeTexts[static_cast<std::size_t>(i)]);
        // The three spaces split "350 - 399.995 MHz" at 3, 5 and 13: the lower edge is left(3),
        // "350", and the upper mid(6, 7), "399.995".
        const qsizetype s1 = r.RangeText.indexOf(u' ');
        const qsizetype s2 = r.RangeText.indexOf(u' ', s1 + 1);
        const qsizetype s3 = r.RangeText.indexOf(u' ', s2 + 1);
        r.LowText = EdgeText(r.RangeText.left(s1));
        r.HighText = EdgeText(r.RangeText.mid(s2 + 1, s3 - s2 - 1));
    }
}

int16_t HyperRangeNumber(int n) {
    // Example: channel 7 gives range 1, channel 12 range 6.
    return static_cast<int16_t>((n - 1) % kHyperRangeCount + 1);  // sign of n - 1, as written
}

const HyperRange* HyperRangeOf(const HyperRanges& ranges, int n) {
    if (n < 1)
        return nullptr;
    return &ranges.Range[static_cast<std::size_t>(HyperRangeNumber(n) - 1)];
}

QString HyperLabel(const HyperRanges& ranges, int n) {
    const HyperRange* range = HyperRangeOf(ranges, n);
    if (!range)
        return {};
    // Channel 9 uses range 3 and gives "HL-350".
    const char* prefix = n <= 4 ? "L-" : n <= 6 ? "R-" : n <= 10 ? "HL-" : "HR-";
    return QLatin1StringView(prefix) + range->LowText;
}

QString HyperRangeText(const HyperRanges& ranges, int n) {
    const HyperRange* range = HyperRangeOf(ranges, n);
    return range ? range->LowText + QStringLiteral(" MHz") : QString();
}

bool IsHyperIndex(int n, int band) {
    return (band == 0 || band == 1) && n >= 1 && n <= kHyperChannels;
}

ChannelRecord* HyperChannelOf(RadioConfig& config, int n, int band) {
    return Slot(config, n, band);
}

const ChannelRecord* HyperChannelOf(const RadioConfig& config, int n, int band) {
    return Slot(config, n, band);
}

ChannelRecord GetHyperChannel(const RadioConfig& config, int n, int band) {
    const ChannelRecord* slot = Slot(config, n, band);
    return slot ? *slot : ChannelRecord{};
}

void SetHyperChannelRecord(RadioConfig& config, int n, int band, const ChannelRecord& record) {
    if (ChannelRecord* slot = Slot(config, n, band))
        *slot = record;
}

bool HyperInUse(const RadioConfig& config, int n, int band) {
    return IsHyperIndex(n, band) && GetHyperChannel(config, n, band).InUse == 1;
}

int32_t HyperRadioAddress(int n, int band) {
    // Example: channel 8 of band 1 is at 0x06C0 + 32 × 1 + 192.
    const int64_t bandOffset = 192 * static_cast<int64_t>(band);
    if (n >= 1 && n <= 6)
        return static_cast<int32_t>(0x0540 + 32 * (n - 1) + bandOffset);
    if (n >= 7 && n <= 12)
        return static_cast<int32_t>(0x06C0 + 32 * (n - 7) + bandOffset);
    return -1;
}

}  // namespace config
