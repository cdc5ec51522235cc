#pragma once
// Configurations for memory-image round trips: every field holds a random value the radio
// can carry, in the form a read gives back (names of 7 characters or none, codes exactly as
// long as their length, the DCS high parts consistent).
#include "config/app_state.h"

#include <random>

namespace testing_support {

enum class Population {
    Everything,  // all 758 channels, all limit and hyper channels, every list entry in use
    Random,      // a few channels in random order, random entries in use
};

void FillConfigForImage(config::AppState& state, std::mt19937& rng, Population population);

// Copies what the memory image does not carry (the TV list, the scan settings while the
// scan switch is off, option item 24, band elements 5 and 6, DTMF Ani and PTT-ID mode,
// Setting2 of the 5-tone codes, flag and name of the 5-tone PTT-ID codes, channels not in
// use, Newest when no band block carries it) from `from` to `to`.
void CopyUncarriedFields(const config::AppState& from, config::AppState& to);

// The normal channels of the state ordered by number, as a read rebuilds them.
std::vector<config::ChannelRecord> ChannelsByNumber(const config::AppState& state);

}  // namespace testing_support
