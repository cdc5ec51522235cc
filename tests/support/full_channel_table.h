#pragma once
// All 758 normal channels in use, stored in reverse number order, with shifts, tones and
// optional signalling that vary from channel to channel: the largest table the grid and
// the printout handle, for benchmarks.
#include "config/app_state.h"

namespace testing_support {

inline void FillEveryChannel(config::AppState& state) {
    for (int n = 1; n <= config::kMaxChannels; ++n) {
        config::ChannelRecord& c = state.ChannelTable[static_cast<std::size_t>(n - 1)];
        c.Number = static_cast<int16_t>(config::kMaxChannels + 1 - n);
        c.InUse = 1;
        c.RxFreq.assign(QByteArray::number(14000000 + n * 1250).rightJustified(9, '0'));
        c.TxOffset.assign("000060000");
        c.ShiftDir = static_cast<int16_t>(n % 3);
        c.Name.assign("CH");
        c.RxToneType = static_cast<int16_t>(n % 3);
        c.TxToneType = static_cast<int16_t>((n + 1) % 3);
        c.RxDcs = static_cast<int16_t>(n % 512);
        c.OptSignal = static_cast<int16_t>(n % 4);
    }
    state.CurConfig.ChannelCount = config::kMaxChannels;
}

}  // namespace testing_support
