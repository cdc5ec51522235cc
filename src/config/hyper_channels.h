#pragma once
// Hyper channels: twelve per band inside the band records, each tied to one of six fixed
// receive ranges that do not depend on the band variant.
#include "config/radio_config.h"

#include <QString>
#include <array>
#include <cstdint>

namespace config {

inline constexpr int kHyperRangeCount = 6;

struct HyperRange {
    QString RangeText;  // "108 - 180 MHz"
    QString LowText;    // "108"
    QString HighText;   // "180"
};

// Ranges 1..6 at index 0..5.
struct HyperRanges {
    std::array<HyperRange, kHyperRangeCount> Range;
};

// Sets the six range texts and derives their edge texts.
void InitHyperRanges(HyperRanges& ranges);

// (n - 1) mod 6 + 1: channels 1..6 and 7..12 both use ranges 1..6.
int16_t HyperRangeNumber(int n);

// The range of hyper channel n, or nullptr for n below 1.
const HyperRange* HyperRangeOf(const HyperRanges& ranges, int n);

// Row title: "L-", "R-", "HL-" or "HR-" by number, then the range's lower edge
// (L-108 .. HR-400). Numbers above 12 take "HR-"; numbers below 1 give the empty text.
QString HyperLabel(const HyperRanges& ranges, int n);

// The lower edge of the channel's range followed by " MHz"; empty for n below 1.
QString HyperRangeText(const HyperRanges& ranges, int n);

// True when band is 0 or 1 and n lies in 1..12.
bool IsHyperIndex(int n, int band);

// A copy of hyper channel n of the band; an all-zero record outside the valid indexes.
ChannelRecord GetHyperChannel(const RadioConfig& config, int n, int band);

// The record of hyper channel n of `band` in place; nullptr outside 1..12 or band 0..1.
ChannelRecord* HyperChannelOf(RadioConfig& config, int n, int band);
const ChannelRecord* HyperChannelOf(const RadioConfig& config, int n, int band);

// Stores the whole record as hyper channel n of the band; nothing outside the valid
// indexes.
void SetHyperChannelRecord(RadioConfig& config, int n, int band, const ChannelRecord& record);

// True when that hyper channel's InUse is 1; false outside the valid indexes.
bool HyperInUse(const RadioConfig& config, int n, int band);

// Address of the channel's 32 bytes in the radio memory image, -1 for n outside 1..12.
int32_t HyperRadioAddress(int n, int band);

}  // namespace config
