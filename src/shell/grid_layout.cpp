/*
 * Layout rules for each channel page: row counts add one for the header row, row labels depend on
 * the channel set, and column widths are fixed twips.
 */
#include "shell/grid_layout.h"

#include "config/channel_record.h"
#include "config/grid_columns.h"

namespace shell {

int PageRowCount(int16_t channelSet) {
    switch (channelSet) {
    case config::ChannelSet::Normal:
        return config::kMaxChannels + 1;
    case config::ChannelSet::Limit:
        return config::kLimitChannels + 1;
    // Any other set value, both hyper pages included, gets the hyper row count.
    default:
        return config::kHyperChannels + 1;
    }
}

QString RowLabel(int16_t channelSet, int k, const config::HyperRanges& hyper) {
    switch (channelSet) {
    case config::ChannelSet::Normal:
        return QString::number(k);
    case config::ChannelSet::Limit:
        // Odd k gives L and even k gives U, both numbered (k + 1) / 2: k = 1 gives L1, k = 2 gives
        // U1, k = 10 gives U5.
        return (k % 2 ? QStringLiteral("L") : QStringLiteral("U")) + QString::number((k + 1) / 2);
    default:
        return config::HyperLabel(hyper, k);
    }
}

bool IsHyperPage(int16_t channelSet) {
    return channelSet == config::ChannelSet::Hyper1 || channelSet == config::ChannelSet::Hyper2;
}

int ColumnTwips(int16_t channelSet, int col) {
    using namespace config::GridColumn;
    switch (col) {
    case Label:
        return 800;
    case Name:
        return IsHyperPage(channelSet) ? 0 : 1200;  // hyper channels show no name
    case Bandwidth:
        return 1500;
    case Unused6:
        return 0;
    case TxPower:
        return 1200;
    case RxTone:
    case TxTone:
        return 1400;
    default:
        return -1;
    }
}

}  // namespace shell
