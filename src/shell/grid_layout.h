#pragma once
// The look of the channel grid: per channel page the row count and the row labels, the
// column widths, and the colours. Plain data and functions; the widget applies them. The
// columns themselves are config::GridColumn.
#include "config/hyper_channels.h"

#include <QColor>
#include <QString>
#include <cstdint>

namespace shell {

inline constexpr int kHeaderRowTwips = 500;  // two text lines

inline const QColor kHeaderTextColor{0, 0, 155};
inline const QColor kRowLabelColor{0, 0, 255};
inline const QColor kEvenRowBackColor{250, 250, 240};

// Row count of a page, the header row included: 759 normal, 11 limit, 13 hyper.
int PageRowCount(int16_t channelSet);

// Label of data row k (from 1) of the page: k on the normal page, L1 U1 .. L5 U5 on the
// limit page, the hyper label (L-108 .. HR-400) on the hyper pages.
QString RowLabel(int16_t channelSet, int k, const config::HyperRanges& hyper);

// Width of column `col` in twips on the page; 0 hides the column and -1 is the standard
// width. The filler column gets what is left of the grid's width.
int ColumnTwips(int16_t channelSet, int col);

// True on the two hyper pages, which show the band settings panel beside the grid.
bool IsHyperPage(int16_t channelSet);

}  // namespace shell
