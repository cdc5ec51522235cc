// The channel lists of the scan and alert settings: every number of the table's valid
// slots once, ordered by value rather than by text or by slot.
#include "config/channel_table.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <memory>

using config::ChannelArray;
using config::SortedChannelNumberTexts;

TEST(SortedChannelNumberTexts, EachNumberOnceByValueFromTheValidSlotsOnly) {
    auto table = std::make_unique<ChannelArray>();
    const int16_t numbers[] = {10, 2, 10, 758, -3, 2, 1};
    for (int i = 0; i < 7; ++i)
        (*table)[i].Number = numbers[i];
    EXPECT_EQ(SortedChannelNumberTexts(*table, 6), QStringList({"-3", "2", "10", "758"}));
    EXPECT_EQ(SortedChannelNumberTexts(*table, 2), QStringList({"2", "10"}));
    EXPECT_TRUE(SortedChannelNumberTexts(*table, 0).isEmpty());
    EXPECT_TRUE(SortedChannelNumberTexts(*table, -4).isEmpty());
}

TEST(SortedChannelNumberTexts, FullTableInDescendingSlotOrderAndADamagedCount) {
    auto table = std::make_unique<ChannelArray>();
    for (int i = 0; i < config::kMaxChannels; ++i)
        (*table)[i].Number = static_cast<int16_t>(config::kMaxChannels - i);
    for (const int count : {config::kMaxChannels, 32767}) {
        const QStringList texts = SortedChannelNumberTexts(*table, count);
        ASSERT_EQ(texts.size(), config::kMaxChannels);
        EXPECT_EQ(texts.first(), "1");
        EXPECT_EQ(texts[9], "10");
        EXPECT_EQ(texts.last(), "758");
    }
}
