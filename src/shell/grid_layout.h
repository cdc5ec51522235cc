#pragma once
// The shape of the channel grid: thirteen columns (0 the row labels, 12 the filler that
// takes the width left over), one header row, and per channel page the row count and the
// row labels. Plain data and functions; the widget applies them.
#include "config/hyper_channels.h"

#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

namespace shell {

inline constexpr int kGridCols = 13;
inline constexpr int kDetailsColumn = 11;  // ">>": opens the channel editor
inline constexpr int kFillerColumn = 12;
inline constexpr int kHiddenColumn = 6;    // kept for the column numbering, never shown
inline constexpr int kFirstDataColumn = 1;
inline constexpr int kLastDataColumn = 10;  // the columns a channel writes or clears

inline constexpr int kHeaderRowTwips = 500;  // two text lines
inline constexpr int kDefaultColTwips = 1100;
inline constexpr int kGridLeastWidthTwips = 11438;

inline const QColor kHeaderTextColor{0, 0, 155};
inline const QColor kRowLabelColor{0, 0, 255};
inline const QColor kEvenRowBackColor{250, 250, 240};

// Row count of a page, the header row included: 759 normal, 11 limit, 13 hyper.
int PageRowCount(int16_t channelSet);

// Label of data row k (from 1) of the page: k on the normal page, L1 U1 .. L5 U5 on the
// limit page, the hyper label (L-108 .. HR-400) on the hyper pages.
QString RowLabel(int16_t channelSet, int k, const config::HyperRanges& hyper);

// Width of column `col` in twips on the page; 0 hides the column and -1 is the standard
// width. Column 12 gets what is left of the grid's width.
int ColumnTwips(int16_t channelSet, int col);

// True on the two hyper pages, which show the band settings panel beside the grid.
bool IsHyperPage(int16_t channelSet);

// Language keys of the headers of columns 0 to 11; columns 8 and 9 join key 1107, a line
// break and their second key. Column 12 has no header.
inline constexpr std::array<int, 12> kHeaderKeys = {3006, 1101, 1140, 1103, 1104, 1106,
                                                    1108, 1109, 1107, 1107, 1110, 1117};
inline constexpr int kDecodeHeaderKey = 1112;
inline constexpr int kEncodeHeaderKey = 1113;

}  // namespace shell
