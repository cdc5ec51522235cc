// Whole-row copy, cut and paste with Ctrl+C, Ctrl+X and Ctrl+V in the channel grid.
// Part of ChannelGrid.
#include "shell/ChannelGrid.h"

#include "config/app_state.h"
#include "config/channel_ops.h"
#include "config/channel_repairs.h"
#include "shell/grid_adapter.h"

namespace shell {

void ChannelGrid::MSFlexGrid1_KeyDown(int index, int keyCode, int shift) {
    constexpr int kCtrlOnly = 2;
    if (index != 0 || shift != kCtrlOnly)
        return;
    const int16_t row = static_cast<int16_t>(grid_->Row());
    auto& pasteReady = state_.GridPasteReady[0];
    // The clipboard holds normal channels: on the limit and hyper pages the keys would
    // change channels the user cannot see, so they act on the normal page only.
    if (state_.CurChannelSet == config::ChannelSet::Normal) {
        switch (keyCode) {
        case Qt::Key_C:
            pasteReady = -1;
            config::CopyChannel(state_, 0, row);
            break;
        case Qt::Key_V:
            if (pasteReady) {
                config::PasteChannel(state_, 0, row);
                ReShowGrid(0, row, 1);
            }
            break;
        case Qt::Key_X:
            pasteReady = -1;
            config::CutChannel(state_, 0, row);
            ReShowGrid(0, row, 1);
            break;
        default:
            break;
        }
    }
    config::RepairChannelRefs(state_);
}

}  // namespace shell
