#pragma once
// Where the channel grid's in-place editing stands: the cell opened last and the number
// of the channel being edited (the row, as row k shows channel k of the page). The
// single-channel editor reads CurChannelNo too.
#include <cstdint>

namespace config {

struct GridEditState {
    int16_t EditRow = 0;
    int16_t EditColumn = 0;
    int16_t CurChannelNo = 0;
};

// No editor open, no cell being edited.
inline void ResetEditState(GridEditState& edit) {
    edit = GridEditState{};
}

}  // namespace config
