// Whole-row copy, cut and paste with Ctrl+C, Ctrl+X and Ctrl+V in the channel grid.
// Part of ChannelGrid.
#include "shell/ChannelGrid.h"

#include "config/app_state.h"
#include "config/channel_ops.h"
#include "config/channel_repairs.h"
#include "platform/controls/grid_control.h"

namespace shell {

void ChannelGrid::MSFlexGrid1_KeyDown(int keyCode, int shift) {
    constexpr int kCtrlOnly = 2;
    if (shift != kCtrlOnly)
        return;
    const int16_t row = static_cast<int16_t>(grid_->Row());
    int16_t& pasteReady = state_.GridPasteReady;
    // The clipboard holds normal channels: on the limit and hyper pages the keys would
    // change channels the user cannot see, so they act on the normal page only.
    if (state_.CurChannelSet == config::ChannelSet::Normal) {
        switch (keyCode) {
        case Qt::Key_C:
            pasteReady = -1;
            config::CopyChannel(state_, row);
            break;
        case Qt::Key_V:
            if (pasteReady) {
                config::PasteChannel(state_, row);
                ReShowGrid(row);
            }
            break;
        case Qt::Key_X:
            pasteReady = -1;
            config::CutChannel(state_, row);
            ReShowGrid(row);
            break;
        default:
            break;
        }
    }
    config::RepairChannelRefs(state_);
}

}  // namespace shell
