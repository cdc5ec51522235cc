#pragma once
// A printed page read back row by row: what a section put at one height, left to right,
// on the RecordingPrinter (rows 220 twips apart from 3190, the footer at 16005).
#include "support/qt_printers.h"
#include "support/recording_printer.h"

#include <QString>
#include <utility>
#include <vector>

namespace print_testing {

inline constexpr double kTitleY = 2530;
inline constexpr double kFirstRowY = 3190;
inline constexpr double kLine = 220;
inline constexpr double kFooterY = 16005;

// The top of row `n` (1 the first) of a single-block section.
constexpr double RowY(int n) { return kFirstRowY + kLine * (n - 1); }

using Cells = std::vector<std::pair<double, QString>>;

// The prints on `page` whose top is at `y`, as (x, text) in the order printed.
inline Cells RowAt(const testing_support::RecordingPrinter& printer, int page, double y) {
    Cells cells;
    for (const testing_support::PrintedOp& op : printer.printsOn(page))
        if (op.y == y)
            cells.emplace_back(op.x, op.text);
    return cells;
}

// The last print on `page` above its footer.
inline testing_support::PrintedOp LastRowPrint(const testing_support::RecordingPrinter& printer,
                                               int page) {
    testing_support::PrintedOp last;
    for (const testing_support::PrintedOp& op : printer.printsOn(page))
        if (op.y < kFooterY)
            last = op;
    return last;
}

}  // namespace print_testing
