#pragma once
// Keeps references valid after channels or tone entries change: the channel references
// of the band settings, the alarm and the scan priorities, and the 2-tone and 5-tone
// entries that channels and the alarm use.
#include <cstdint>

namespace config {

struct AppState;
class MainWindowHooks;

// Band settings 3 and 4 of both bands, the emergency channel and the two priority
// channels (each a channel number - 1): a reference to a missing channel moves to the
// channel in the last occupied slot, band setting 4 to the last channel that can
// transmit (136-174 or 400-490 MHz); with no candidate it becomes 0 (channel 1).
void RepairChannelRefs(AppState& state);

// Channels using 2-tone or 5-tone signalling whose entry is not in use (or lies outside
// the list) take the first used entry, or entry 0 when none is used. Then the main
// window redraws its list.
void RepairToneRefs(AppState& state, MainWindowHooks& hooks);

// The alarm's 5-tone code (when the alarm sends 5-tone) likewise.
void RepairAlertToneRef(AppState& state);

// The finders the repairs use.
int FindChannelOrLast(const AppState& state, int number);
int FindTxCapableChannel(const AppState& state, int number);
int FirstUsedTwoToneEntry(const AppState& state, int fallback);
int KeepTwoToneEntry(const AppState& state, int index, int fallback);
int FirstUsedFiveToneCode(const AppState& state, int fallback);
int KeepFiveToneCode(const AppState& state, int index, int fallback);

}  // namespace config
