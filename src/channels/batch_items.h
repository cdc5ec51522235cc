#pragma once
// The batch items: which check box of the item panel shows which byte of the selection,
// its caption key, and the value controls shown only while the item is selected. The
// window's item boxes, the showing of the value panel and Apply all read this one table.
#include "channels/batch_flags.h"

#include <array>
#include <span>

namespace channels {

inline constexpr int kOfferedBatchItems = 19;
inline constexpr int kItemBoxCount = 21;  // Check2(0..20); 18 and 19 belong to no item

struct BatchItem {
    int box;         // Check2(box) of the item panel
    int byte;        // its byte of BatchItemFlags
    int captionKey;  // caption of the box and, where there is one, of the value heading
    // Object names of the value panel's controls that belong to the item.
    std::span<const char* const> controls;
};

// The offered items in byte order (bytes 0 to 18).
const std::array<BatchItem, kOfferedBatchItems>& BatchItems();

// The item check box `box` shows, or nullptr for a box that shows no item.
const BatchItem* BatchItemOfBox(int box);

}  // namespace channels
