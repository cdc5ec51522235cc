/*
 * Look-ups over the normal channel table and the limit channels. Every scan of the table first
 * bounds its count with ValidSlotCount.
 */
#include "config/channel_table.h"

#include <algorithm>
#include <vector>

namespace config {

int ValidSlotCount(int channelCount) {
    // A negative count gives 0 and a count of 900 gives 758.
    return std::clamp(channelCount, 0, kMaxChannels);
}

int16_t FindChannelIndexByNumber(const ChannelArray& table, int count, int16_t number) {
    const int valid = ValidSlotCount(count);
    for (int i = 0; i < valid; ++i) {
        // When several slots share a number, the lowest slot wins.
        if (table[static_cast<std::size_t>(i)].Number == number)
            return static_cast<int16_t>(i);
    }
    return -1;
}

QStringList SortedChannelNumberTexts(const ChannelArray& table, int count) {
    const int valid = ValidSlotCount(count);
    std::vector<int16_t> numbers;
    numbers.reserve(static_cast<std::size_t>(valid));
    for (int i = 0; i < valid; ++i)
        numbers.push_back(table[static_cast<std::size_t>(i)].Number);
    // Sorting by value comes before std::unique, because std::unique drops only adjacent
    // duplicates. For example, {10, 2, 10} becomes {2, 10}.
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(numbers.size()));
    for (const int16_t number : numbers)
        texts << QString::number(number);
    return texts;
}

ChannelRecord* LimitChannelOf(RadioConfig& config, int number) {
    if (number < 1 || number > kLimitChannels)
        return nullptr;
    return &config.LimitChannel[static_cast<std::size_t>(number - 1)];
}

const ChannelRecord* LimitChannelOf(const RadioConfig& config, int number) {
    // The const overload reuses the non-const one and hands the pointer back as const; nothing is
    // written through it.
    return LimitChannelOf(const_cast<RadioConfig&>(config), number);
}

}  // namespace config
