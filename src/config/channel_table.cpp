#include "config/channel_table.h"

#include <algorithm>

namespace config {

int ValidSlotCount(int channelCount) {
    return std::clamp(channelCount, 0, kMaxChannels);
}

int16_t FindChannelIndexByNumber(const ChannelArray& table, int count, int16_t number) {
    const int valid = ValidSlotCount(count);
    for (int i = 0; i < valid; ++i) {
        if (table[static_cast<std::size_t>(i)].Number == number)
            return static_cast<int16_t>(i);
    }
    return -1;
}

ChannelRecord* LimitChannelOf(RadioConfig& config, int number) {
    if (number < 1 || number > kLimitChannels)
        return nullptr;
    return &config.LimitChannel[static_cast<std::size_t>(number - 1)];
}

const ChannelRecord* LimitChannelOf(const RadioConfig& config, int number) {
    return LimitChannelOf(const_cast<RadioConfig&>(config), number);
}

}  // namespace config
