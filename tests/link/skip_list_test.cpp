// The memory ranges a transfer leaves out and the blocks it plans.
#include "link/radio_image.h"
#include "link/transfer_skip_list.h"
#include "support/image_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace radiolink;

TEST(SkipList, AdjacentRangesMergeAndLookUpJumpsPastThem) {
    TransferPlan plan;
    // Each range covers `length` bytes, so 0x2020 with 32 ends at 0x203F. A range starting right
    // after the previous end extends it instead of adding another.
    AddSkipRange(plan, 0x2020, 32);
    AddSkipRange(plan, 0x2060, 32);
    AddSkipRange(plan, 0x2080, 32);  // right behind: extends
    ASSERT_EQ(plan.ranges.size(), 2u);
    EXPECT_EQ(plan.ranges[1].start, 0x2060);
    EXPECT_EQ(plan.ranges[1].end, 0x209F);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x2010), 0x2010);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x2020), 0x2040);
    // Looking up an address inside a range returns the first address after it. 0x2070 lies in
    // 0x2060 to 0x209F, so the result is 0x20A0.
    EXPECT_EQ(SkipUnusedAddress(plan, 0x2070), 0x20A0);
    // From 0x2000 to 0x20F0 there are 16 blocks of 16 bytes. The 32-byte range removes 2 and the
    // 64-byte range removes 4.
    EXPECT_EQ(CountTransferBlocks(plan, 0x2000, 0x20F0), 16 - 2 - 4);
}

TEST(SkipList, ReadPlanFollowsTheUsageBitsJustRead) {
    RadioImage image;
    InitCommData(image);  // every usage bit set: all empty
    TransferPlan plan;
    // Plan 0 skips nothing and reads 56 blocks. Plan 1 reads 230 blocks, because every usage bit
    // marks its record empty.
    InitTransferPlan(plan, 0, image);
    EXPECT_TRUE(plan.ranges.empty());
    EXPECT_EQ(plan.CommTotalBlocks, 56);
    InitTransferPlan(plan, 1, image);
    EXPECT_EQ(plan.CommTotalBlocks, 230);
    ASSERT_EQ(plan.ranges.size(), 3u);
    EXPECT_EQ(plan.ranges[0].start, 0x0B00);
    EXPECT_EQ(plan.ranges[0].end, 0x0C7F);
    EXPECT_EQ(plan.ranges[1].start, 0x0D00);
    EXPECT_EQ(plan.ranges[1].end, 0x197F);
    EXPECT_EQ(plan.ranges[2].start, 0x2000);
    EXPECT_EQ(plan.ranges[2].end, 0x7FFF);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x7FF0), 0x8000);  // beyond the end: the read finishes

    // Channel 2 (odd slot 1: bit 6), limit channel 10 (slot 767: bit 6 of 0x027F),
    // 2-tone entry 9 (bit 0 of 0x038E), 5-tone entry 100 (bit 3 of 0x038C) in use.
    image.set(0x0100, image.at(0x0100) & ~0x40);
    image.set(0x027F, image.at(0x027F) & ~0x40);
    image.setBit(0x038D, 8, false);
    image.setBit(0x0380, 99, false);
    InitTransferPlan(plan, 1, image);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x2020), 0x2020);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x2000), 0x2020);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x7FE0), 0x7FE0);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x0B80), 0x0B80);
    EXPECT_EQ(SkipUnusedAddress(plan, 0x1960), 0x1960);
    // Clearing the four usage bits brings back 7 blocks, at 0x2020, 0x7FE0, 0x0B80 and 0x1960.
    EXPECT_EQ(plan.CommTotalBlocks, 230 + 2 + 2 + 1 + 2);

    // Everything in use: the whole body.
    image.fill(0x0100, 0x027F, 0x00);
    image.fill(0x0380, 0x039F, 0x00);
    InitTransferPlan(plan, 1, image);
    EXPECT_EQ(plan.CommTotalBlocks, 1990);
}

TEST(SkipList, WritePlanFollowsTheConfiguration) {
    testing_support::ImageFixture f;
    f.addChannel(testing_support::DefaultChannel(1));
    f.addChannel(testing_support::DefaultChannel(3));
    for (auto& e : f.config().Signal.TwoTone.Entry)
        e.Flag = 1;
    for (auto& e : f.config().Signal.FiveTone.List)
        e.Flag = 1;
    TransferPlan plan;
    // The write plan is built from the configuration, not from usage bits. Channels 1 and 3 keep
    // 0x2000 and 0x2040, and the gap between them is skipped.
    InitWriteTransferPlan(plan, f.state());
    ASSERT_EQ(plan.ranges.size(), 4u);
    EXPECT_EQ(plan.ranges[2].start, 0x2020);
    EXPECT_EQ(plan.ranges[2].end, 0x203F);
    EXPECT_EQ(plan.ranges[3].start, 0x2060);  // channels 4-758 and the limit channels
    EXPECT_EQ(plan.ranges[3].end, 0x7FFF);

    // All present: 2032 blocks.
    for (auto& e : f.config().Signal.TwoTone.Entry)
        e.Flag = 0;
    for (auto& e : f.config().Signal.FiveTone.List)
        e.Flag = 0;
    f.config().ChannelCount = 0;
    for (int n = 1; n <= 758; ++n)
        f.addChannel(testing_support::DefaultChannel(n));
    for (auto& limit : f.config().LimitChannel)
        limit.InUse = 1;
    InitWriteTransferPlan(plan, f.state());
    EXPECT_TRUE(plan.ranges.empty());
    // With every record present, no range is left, and all 2032 blocks are written.
    EXPECT_EQ(plan.CommTotalBlocks, 2032);
}

}  // namespace
