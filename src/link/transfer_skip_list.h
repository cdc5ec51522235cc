#pragma once
// The memory ranges a read or write leaves out because they hold only empty entries
// (2-tone entries, 5-tone code-list entries, channels and limit channels), and the block
// counts the progress window shows. A write plans from the configuration before it
// starts; a read plans from the usage bits it has received once the block at 0x03A0 is due.
#include "link/memory_map.h"

#include <cstdint>
#include <vector>

namespace config {
struct AppState;
}

namespace radiolink {

class RadioImage;

struct SkipRange {
    int32_t start;
    int32_t end;  // inclusive
};

struct TransferPlan {
    // Ascending, never adjacent: a range that would start right after the last one
    // extends it.
    std::vector<SkipRange> ranges;
    int16_t CommDoneBlocks = 0;
    int16_t CommTotalBlocks = 0;
};

using map::kHeaderEnd;  // a read's header 0x0020-0x039F is always read

void AddSkipRange(TransferPlan& plan, int start, int length);
// The address itself, or the one after the range that holds it.
int SkipUnusedAddress(const TransferPlan& plan, int address);
void BuildReadSkipList(TransferPlan& plan, const RadioImage& image);
void BuildWriteSkipList(TransferPlan& plan, const config::AppState& state);
// Blocks from start to end (both block addresses) that are not skipped.
int CountTransferBlocks(const TransferPlan& plan, int start, int end);
// flag 0: before a read (the 56 header blocks); otherwise when the read reaches 0x03A0
// (the rest of the image, after the usage bits just read).
void InitTransferPlan(TransferPlan& plan, int flag, const RadioImage& image);
void InitWriteTransferPlan(TransferPlan& plan, const config::AppState& state);

}  // namespace radiolink
