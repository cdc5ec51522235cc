#include "shell/grid_layout.h"

#include "config/channel_record.h"

namespace shell {

int PageRowCount(int16_t channelSet) {
    switch (channelSet) {
    case config::ChannelSet::Normal:
        return config::kMaxChannels + 1;
    case config::ChannelSet::Limit:
        return config::kLimitChannels + 1;
    default:
        return config::kHyperChannels + 1;
    }
}

QString RowLabel(int16_t channelSet, int k, const config::HyperRanges& hyper) {
    switch (channelSet) {
    case config::ChannelSet::Normal:
        return QString::number(k);
    case config::ChannelSet::Limit:
        return (k % 2 ? QStringLiteral("L") : QStringLiteral("U")) + QString::number((k + 1) / 2);
    default:
        return config::HyperLabel(hyper, k);
    }
}

bool IsHyperPage(int16_t channelSet) {
    return channelSet == config::ChannelSet::Hyper1 || channelSet == config::ChannelSet::Hyper2;
}

int ColumnTwips(int16_t channelSet, int col) {
    switch (col) {
    case 0:
        return 800;
    case 3:
        return IsHyperPage(channelSet) ? 0 : 1200;  // hyper channels show no name
    case 5:
        return 1500;
    case kHiddenColumn:
        return 0;
    case 7:
        return 1200;
    case 8:
    case 9:
        return 1400;
    default:
        return -1;
    }
}

}  // namespace shell
