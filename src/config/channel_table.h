#pragma once
// The normal channels: up to 758 records packed from slot 0 in the order they were
// added (not by number). The count of valid slots is ChannelCount of the RadioConfig the
// table belongs to; slots beyond it hold leftovers that nothing relies on.
#include "config/channel_record.h"
#include "config/radio_config.h"

#include <QStringList>
#include <array>
#include <cstdint>

namespace config {

using ChannelArray = std::array<ChannelRecord, kMaxChannels>;

// The valid slot count for `channelCount` as a record holds it: a damaged file's count
// is held to 0..758 so that no look-up runs past the table.
int ValidSlotCount(int channelCount);

// Slot 0 .. count - 1 whose Number equals `number`, searching upwards; -1 when none.
int16_t FindChannelIndexByNumber(const ChannelArray& table, int count, int16_t number);

// The numbers of slots 0 .. count - 1 as decimal texts, each number once, in ascending
// order of value ("2" before "10"): the channel lists of the scan and alert settings.
QStringList SortedChannelNumberTexts(const ChannelArray& table, int count);

// Limit channel `number` (1..10) of the configuration, in slot number - 1; nullptr for any
// other number.
ChannelRecord* LimitChannelOf(RadioConfig& config, int number);
const ChannelRecord* LimitChannelOf(const RadioConfig& config, int number);

}  // namespace config
