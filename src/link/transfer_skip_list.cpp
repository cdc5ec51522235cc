/*
 * Collects the address ranges a transfer skips and counts the blocks it will move. A write plan
 * comes from the configuration's entry flags, the channel table and the limit channels; a read
 * plan comes from the usage bits already in the image. Both add ranges through AddSkipRange, which
 * joins a range onto the previous one when it starts right after it. CountTransferBlocks subtracts
 * the skipped blocks from the span, and the transfer calls SkipUnusedAddress to jump past a
 * skipped range.
 */
#include "link/transfer_skip_list.h"

#include "config/app_state.h"
#include "link/memory_map.h"
#include "link/radio_image.h"

#include <array>

namespace radiolink {
namespace {

constexpr int kTwoToneEntries = 24;
constexpr int kFiveToneEntries = 100;
constexpr int kNormalChannels = config::kMaxChannels;
constexpr int kLimitCount = config::kLimitChannels;

// Bit 2 of the usage nibble of channel slot i (limit channel j is slot 758 + j).
bool channelSlotEmpty(const RadioImage& image, int slot) {
    // A set bit 0x04 marks the slot as empty; slot i's record is at map::kChannels plus i record
    // sizes.
    return (image.nibbleAt(map::kChannelUsage, slot) & 0x04) != 0;
}

void addChannelSlot(TransferPlan& plan, int slot) {
    AddSkipRange(plan, map::kChannels + map::kChannelRecordSize * slot, map::kChannelRecordSize);
}

}  // namespace

void AddSkipRange(TransferPlan& plan, int start, int length) {
    // Joining works only when ranges arrive in ascending, touching order; any other range is
    // appended as a separate entry.
    if (!plan.ranges.empty() && start == plan.ranges.back().end + 1) {
        plan.ranges.back().end = start + length - 1;
        return;
    }
    plan.ranges.push_back({start, start + length - 1});
}

int SkipUnusedAddress(const TransferPlan& plan, int address) {
    // Returns one past the end of the first range that holds the address.
    for (const SkipRange& r : plan.ranges)
        if (r.start <= address && address <= r.end)
            return r.end + 1;
    return address;
}

void BuildReadSkipList(TransferPlan& plan, const RadioImage& image) {
    for (int i = 0; i < kTwoToneEntries; ++i)
        if (image.bitAt(map::kTwoToneUsage, i))
            AddSkipRange(plan, map::kTwoToneEntries + map::kTwoToneEntrySize * i, map::kTwoToneEntrySize);
    for (int i = 0; i < kFiveToneEntries; ++i)
        if (image.bitAt(map::kFiveToneUsage, i))
            AddSkipRange(plan, map::kFiveToneList + map::kFiveToneEntrySize * i, map::kFiveToneEntrySize);
    for (int slot = 0; slot < kNormalChannels + kLimitCount; ++slot)
        if (channelSlotEmpty(image, slot))
            addChannelSlot(plan, slot);
}

void BuildWriteSkipList(TransferPlan& plan, const config::AppState& state) {
    const config::SignalRecord& signal = state.CurConfig.Signal;
    for (int i = 0; i < kTwoToneEntries; ++i)
        if (signal.TwoTone.Entry[i].Flag != 0)
            AddSkipRange(plan, map::kTwoToneEntries + map::kTwoToneEntrySize * i, map::kTwoToneEntrySize);
    for (int i = 0; i < kFiveToneEntries; ++i)
        if (signal.FiveTone.List[i].Flag != 0)
            AddSkipRange(plan, map::kFiveToneList + map::kFiveToneEntrySize * i, map::kFiveToneEntrySize);

    // Indexed by channel number 1 to kNormalChannels; index 0 is never used.
    std::array<bool, kNormalChannels + 1> unused;
    unused.fill(true);
    // Numbers outside 1 to kNormalChannels are ignored, so such channels mark no slot as used.
    for (int i = 0; i < state.CurConfig.ChannelCount && i < config::kMaxChannels; ++i) {
        const int number = state.ChannelTable[i].Number;
        if (number >= 1 && number <= kNormalChannels)
            unused[number] = false;
    }
    for (int number = 1; number <= kNormalChannels; ++number)
        if (unused[number])
            addChannelSlot(plan, number - 1);
    for (int j = 0; j < kLimitCount; ++j)
        if (state.CurConfig.LimitChannel[j].InUse == 0)
            addChannelSlot(plan, kNormalChannels + j);
}

int CountTransferBlocks(const TransferPlan& plan, int start, int end) {
    // Both ends are block addresses, hence the + 1: from 0 to 2 * kBlockSize is 3 blocks. Each
    // range subtracts only the whole blocks it covers, so a range of one and a half blocks
    // subtracts 1.
    int blocks = (end - start) / kBlockSize + 1;
    for (const SkipRange& r : plan.ranges)
        blocks -= (r.end - r.start + 1) / kBlockSize;
    return blocks;
}

void InitTransferPlan(TransferPlan& plan, int flag, const RadioImage& image) {
    plan.ranges.clear();
    plan.CommDoneBlocks = 0;
    if (flag == 0) {
        // Before a read only the header is planned, with no ranges, since the usage bits have not
        // arrived yet.
        plan.CommTotalBlocks = (map::kHeaderEnd - map::kReadFirst) / kBlockSize;
        return;
    }
    BuildReadSkipList(plan, image);
    // Counted from kHeaderEnd, after the header blocks already read.
    plan.CommTotalBlocks = static_cast<int16_t>(CountTransferBlocks(plan, map::kHeaderEnd, map::kLastBlock));
}

void InitWriteTransferPlan(TransferPlan& plan, const config::AppState& state) {
    plan.CommDoneBlocks = 0;
    plan.ranges.clear();
    BuildWriteSkipList(plan, state);
    plan.CommTotalBlocks = static_cast<int16_t>(CountTransferBlocks(plan, map::kWriteFirst, map::kLastBlock));
}

}  // namespace radiolink
