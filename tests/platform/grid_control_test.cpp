// The shared grid control: fixed rows and columns, TextArray, the current cell and its
// events, scrolling by the user, cell rectangles, rebuilds, and editors floating over cells.
#include "platform/controls/floating_editors.h"
#include "platform/controls/grid_control.h"
#include "platform/twips.h"
#include "support/qt_printers.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using platform::controls::BulkUpdate;
using platform::controls::FloatingEditors;
using platform::controls::GridControl;
using platform::controls::Rebuild;

namespace {

// A code list as the 5-tone editor lays it out: 101 rows, 6 columns, row 0 and columns
// 0 and 1 fixed.
struct CodeList {
    // One fixed row and, after the constructor, two fixed columns. The model therefore holds 100
    // rows by 4 columns, and grid cell (r, c) is model index (r-1, c-2).
    GridControl grid{101, 6};
    CodeList() {
        grid.setFixedCols(2);
        grid.resize(600, 300);
        // The widths are in twips, which ColWidthPixels reports after TwipsToPixels.
        const int widths[] = {400, 1200, 1300, 1600, 1800, 1050};
        for (int c = 0; c < 6; ++c)
            grid.setColWidth(c, widths[c]);
        grid.setRowHeight(0, 500);
        // Column 0 labels grid rows 1..100 as "0".."99", so model row 6 (grid row 7) is headed
        // "6".
        for (int r = 1; r < 101; ++r)
            grid.setTextMatrix(r, 0, QString::number(r - 1));
    }
    QPoint centre(int row, int col) {
        // The cell is scrolled into view before its rectangle is taken, so a click at the centre
        // lands on it. This only holds for non-fixed cells.
        grid.scrollTo(grid.model()->index(row - 1, col - 2));
        return grid.CellRect(row, col).center();
    }
};

}  // namespace

TEST(GridControl, FixedCellsSitInTheHeadersAndTheRestInTheModel) {
    CodeList f;
    const QAbstractItemModel& m = *f.grid.model();
    EXPECT_EQ(f.grid.Rows(), 101);
    EXPECT_EQ(f.grid.Cols(), 6);
    EXPECT_EQ(m.rowCount(), 100);
    EXPECT_EQ(m.columnCount(), 4);

    // Row 0 is fixed and lands in the horizontal header. Cell (7,1) sits in a fixed column,
    // outside the model. Cell (7,2) is model (6,0).
    f.grid.setTextMatrix(0, 2, QStringLiteral("Code"));
    f.grid.setTextMatrix(7, 1, QStringLiteral("ANI"));
    f.grid.setTextMatrix(7, 2, QStringLiteral("123"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Code"));
    EXPECT_EQ(m.headerData(6, Qt::Vertical).toString(), QStringLiteral("6"));
    EXPECT_EQ(m.data(m.index(6, 0)).toString(), QStringLiteral("123"));

    // Both fixed columns share the row labels' place; they keep their widths.
    EXPECT_EQ(f.grid.ColWidthPixels(1), platform::TwipsToPixels(1200));
    // The row labels' width is the sum of both fixed columns, 400 + 1200 twips, each converted
    // separately.
    EXPECT_EQ(f.grid.verticalHeader()->width(),
              platform::TwipsToPixels(400) + platform::TwipsToPixels(1200));
    EXPECT_EQ(f.grid.horizontalHeader()->height(), f.grid.RowHeightPixels(0));

    // One fixed column less moves column 1 into the model with its text and width.
    f.grid.setFixedCols(1);
    // With one fixed column, grid column 1 becomes model column 0, so the model has 5 columns and
    // holds "ANI".
    EXPECT_EQ(m.columnCount(), 5);
    EXPECT_EQ(m.data(m.index(6, 0)).toString(), QStringLiteral("ANI"));
    EXPECT_EQ(f.grid.ColWidthPixels(1), platform::TwipsToPixels(1200));
    // With no fixed rows, the heading is hidden and all 101 rows move into the model.
    f.grid.setFixedRows(0);
    EXPECT_TRUE(f.grid.horizontalHeader()->isHidden());
    EXPECT_EQ(m.rowCount(), 101);
}

TEST(GridControl, TextArrayCountsRowByRow) {
    GridControl grid(25, 4);
    grid.setTextMatrix(3, 2, QStringLiteral("1500.0"));
    // TextArray counts row by row: with 4 columns, row 3 column 2 is 3*4+2 = 14.
    EXPECT_EQ(grid.TextArray(3 * 4 + 2), QStringLiteral("1500.0"));
    // 5 = 1*4+1, which is row 1, column 1.
    grid.setTextArray(5, QStringLiteral("first tone"));  // row 1, column 1
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("first tone"));
    grid.setTextArray(2, QStringLiteral("heading"));
    EXPECT_EQ(grid.TextMatrix(0, 2), QStringLiteral("heading"));
    // The grid has 100 cells, 0..99. Index 100 is one past the end, so the write is dropped and
    // the read gives an empty string, as does -1.
    grid.setTextArray(25 * 4, QStringLiteral("beyond"));
    EXPECT_EQ(grid.TextArray(25 * 4), QString());
    EXPECT_EQ(grid.TextArray(-1), QString());
}

TEST(GridControl, EveryChangeOfTheCurrentCellRaisesEnterCell) {
    CodeList f;
    f.grid.show();
    QSignalSpy enter(&f.grid, &GridControl::EnterCell);
    // The first current cell is the first non-fixed one, (1,2).
    EXPECT_EQ(f.grid.Row(), 1);
    EXPECT_EQ(f.grid.Col(), 2);

    f.grid.setCol(4);
    f.grid.setRow(100);
    EXPECT_EQ(enter.count(), 2);
    // Grid cell (100,4) is model (99,2).
    EXPECT_EQ(f.grid.currentIndex(), f.grid.model()->index(99, 2));
    // A row equal to the current one, a row past the last and a negative column are ignored
    // without EnterCell.
    f.grid.setRow(100);  // no change
    f.grid.setRow(101);  // outside the grid
    f.grid.setCol(-1);
    EXPECT_EQ(enter.count(), 2);
    EXPECT_EQ(f.grid.Row(), 100);

    // The program may make a fixed cell current; the view then has no current cell.
    f.grid.setCol(0);
    EXPECT_EQ(enter.count(), 3);
    EXPECT_EQ(f.grid.Col(), 0);
    EXPECT_FALSE(f.grid.currentIndex().isValid());

    // A handler may move the current cell again: each move raises its own EnterCell.
    QObject::connect(&f.grid, &GridControl::EnterCell, &f.grid, [&f] {
        if (f.grid.Col() == 3)
            f.grid.setCol(2);
    });
    f.grid.setCol(3);
    EXPECT_EQ(enter.count(), 5);
    EXPECT_EQ(f.grid.Col(), 2);

    // The user's click moves it too; a click on a fixed cell does not.
    QTest::mouseClick(f.grid.viewport(), Qt::LeftButton, {}, f.centre(5, 5));
    EXPECT_EQ(enter.count(), 6);
    EXPECT_EQ(f.grid.Row(), 5);
    EXPECT_EQ(f.grid.Col(), 5);
    // Point (5,5) in the row-label viewport is a fixed cell, so neither the cell nor the count
    // changes.
    QTest::mouseClick(f.grid.verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(enter.count(), 6);
    EXPECT_EQ(f.grid.Col(), 5);
}

TEST(GridControl, AChangeOfShapeKeepsTheCurrentCellWhereItCan) {
    // A single row is all fixed, so there is no user cell until rows are added. setRows(759) then
    // makes (1,1) current and raises the first EnterCell.
    GridControl grid(1, 13);  // no cell for the user yet
    QSignalSpy enter(&grid, &GridControl::EnterCell);
    grid.setRows(759);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    grid.setRow(500);
    // Shrinking to 11 rows pulls row 500 down to the last row, 10, raising the third EnterCell.
    // Growing again keeps row 10 and raises nothing.
    grid.setRows(11);
    EXPECT_EQ(grid.Row(), 10);
    EXPECT_EQ(enter.count(), 3);
    grid.setRows(759);
    EXPECT_EQ(grid.Row(), 10);
    EXPECT_EQ(enter.count(), 3);
}

TEST(GridControl, ScrollIsRaisedForTheUsersScrollingOnly) {
    CodeList f;
    f.grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.grid));
    QSignalSpy scroll(&f.grid, &GridControl::Scroll);
    QSignalSpy moved(&f.grid, &GridControl::CellsMoved);
    QScrollBar* bar = f.grid.verticalScrollBar();

    // Scrolling by the program, directly or by following the current cell, raises CellsMoved but
    // never Scroll.
    bar->setValue(3);           // the program
    f.grid.setRow(90);          // the view follows the current cell
    EXPECT_EQ(scroll.count(), 0);
    EXPECT_GE(moved.count(), 2);

    // An arrow step and a wheel notch of 120 up both count as the user's scrolling.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the bar's arrow
    EXPECT_EQ(scroll.count(), 1);
    const QPoint at = f.grid.viewport()->rect().center();
    QWheelEvent wheel(at, f.grid.viewport()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.grid.viewport(), &wheel);
    EXPECT_EQ(scroll.count(), 2);
    bar->setValue(0);
    // At the top, the arrow step moves nothing and raises no Scroll. The setValue after it is the
    // program's.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);  // already at the top
    bar->setValue(5);
    EXPECT_EQ(scroll.count(), 2);
}

TEST(GridControl, CellRectanglesIncludeFixedCells) {
    CodeList f;
    f.grid.show();
    f.grid.setRow(4);
    f.grid.setCol(3);
    // Grid (4,3) is model (3,1).
    EXPECT_EQ(f.grid.CurrentCellRect(), f.grid.visualRect(f.grid.model()->index(3, 1)));
    const QRect label = f.grid.CellRect(4, 0);
    const QRect kind = f.grid.CellRect(4, 1);
    // Fixed cells lie left of or above the viewport, at negative coordinates. The label column
    // starts at minus the header width, and the second fixed column ends at x = -1.
    EXPECT_EQ(label.left(), -f.grid.verticalHeader()->width());
    EXPECT_EQ(kind.left(), label.left() + label.width());
    EXPECT_EQ(kind.right(), -1) << "the fixed columns end where the viewport starts";
    EXPECT_EQ(kind.top(), f.grid.CellRect(4, 3).top());
    // The heading row ends at y = -1. Row 101 is outside the grid and gives an empty rectangle.
    EXPECT_EQ(f.grid.CellRect(0, 3).bottom(), -1);
    EXPECT_EQ(f.grid.CellRect(101, 0), QRect());
}

TEST(GridControl, ColoursAlignmentAndHeightsReachTheView) {
    GridControl grid(5, 3);
    const QAbstractItemModel& m = *grid.model();
    // GridControl(5,3) has one fixed row and column here, so grid (2,1) is model (1,0). The fixed
    // cell (0,1) colours the header instead of the model.
    grid.setCellForeColor(2, 1, QColor(1, 2, 3));
    grid.setCellBackColor(2, 2, QColor(250, 250, 240));
    grid.setCellForeColor(0, 1, QColor(0, 0, 155));
    grid.setColAlignment(2, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(m.data(m.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(1, 2, 3));
    EXPECT_EQ(m.data(m.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(250, 250, 240));
    // A cell with no colour set reports the palette's Base colour as its background.
    EXPECT_EQ(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(),
              grid.palette().color(QPalette::Base));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 155));
    // setColAlignment(2) reaches model column 1; model column 0 reports AlignCenter.
    EXPECT_EQ(m.data(m.index(3, 1), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignLeft | Qt::AlignVCenter));
    EXPECT_EQ(m.data(m.index(3, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    grid.setRowHeight(3, 600);
    EXPECT_EQ(grid.RowHeightPixels(3), platform::TwipsToPixels(600));
    grid.setRowHeight(0, 200);
    const int oneLine = grid.RowHeightPixels(0);
    // The \r\n makes a two-line heading, and the heading row grows past its 200-twip height to fit
    // it.
    grid.setTextMatrix(0, 2, QStringLiteral("CTCSS/DCS\r\nDecode"));
    EXPECT_GT(grid.RowHeightPixels(0), oneLine) << "a heading of two lines gets the room";
    EXPECT_EQ(grid.horizontalHeader()->height(), grid.RowHeightPixels(0));
    // Width 0 hides the column; -1 restores 1100 twips.
    grid.setColWidth(2, 0);
    EXPECT_EQ(grid.ColWidthPixels(2), 0);
    grid.setColWidth(2, -1);
    EXPECT_EQ(grid.ColWidthPixels(2), platform::TwipsToPixels(1100));
}

TEST(GridControl, ARebuildIsOneResetAndABulkUpdateOneChange) {
    GridControl grid(11, 13);
    const QAbstractItemModel& m = *grid.model();
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&m, &QAbstractItemModel::dataChanged);
    QSignalSpy inserts(&m, &QAbstractItemModel::rowsInserted);
    {
        // Inside the Rebuild scope, shape changes, widths, text and a nested BulkUpdate all
        // collapse into the one modelReset. No dataChanged or rowsInserted is raised.
        const Rebuild rebuild(grid);
        grid.setRows(759);
        grid.setCols(15);
        grid.setColWidth(14, 700);
        for (int r = 1; r < 759; ++r)
            for (int c = 0; c < 13; ++c)
                grid.setTextMatrix(r, c, QString::number(r * c));
        const BulkUpdate nested(grid);
        grid.setCellBackColor(2, 2, Qt::red);
    }
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(inserts.count(), 0);
    // Grid (758,12) is model (757,11), holding 758*12.
    EXPECT_EQ(m.data(m.index(757, 11)).toString(), QString::number(758 * 12));
    EXPECT_EQ(grid.ColWidthPixels(14), platform::TwipsToPixels(700));
    {
        // Without a Rebuild, 758 text changes collapse into a single dataChanged and no reset.
        const BulkUpdate bulk(grid);
        for (int r = 1; r < 759; ++r)
            grid.setTextMatrix(r, 5, QString());
    }
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(resets.count(), 1);
}

TEST(GridControl, FloatingEditorsStayOverTheirCells) {
    CodeList f;
    f.grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.grid));
    // Editors are children of EditorParent. PlaceOver keeps each one over its cell through
    // vertical and horizontal scrolling, column resizing and grid resizing.
    FloatingEditors floating(f.grid);
    auto* text = new QLineEdit(floating.EditorParent());
    auto* list = new QComboBox(floating.EditorParent());
    list->addItems({QStringLiteral("30"), QStringLiteral("40")});

    floating.PlaceOver(text, 5, 2);
    text->show();
    EXPECT_EQ(text->geometry(), f.grid.CellRect(5, 2));
    floating.PlaceOver(list, 5, 4);
    list->show();
    // A text box takes the whole cell rectangle. A list takes the cell's top-left corner and width
    // but keeps its own height.
    const auto listOverCell = [&] {
        const QRect cell = f.grid.CellRect(5, 4);
        EXPECT_EQ(list->pos(), cell.topLeft());
        EXPECT_EQ(list->width(), cell.width());
        EXPECT_EQ(list->height(), list->sizeHint().height()) << "a list keeps its own height";
    };
    listOverCell();

    f.grid.verticalScrollBar()->setValue(3);
    EXPECT_EQ(text->geometry(), f.grid.CellRect(5, 2));
    listOverCell();
    f.grid.setColWidth(2, 2000);
    EXPECT_EQ(text->geometry(), f.grid.CellRect(5, 2));
    listOverCell();
    f.grid.horizontalScrollBar()->setValue(f.grid.horizontalScrollBar()->maximum());
    f.grid.resize(500, 250);
    EXPECT_EQ(text->geometry(), f.grid.CellRect(5, 2));
    listOverCell();

    // Placed again, an editor goes to its new cell and stays there.
    text->hide();
    // Placing an editor again moves it to its new cell, which it then follows while scrolling.
    floating.PlaceOver(text, 6, 5);
    text->show();
    EXPECT_EQ(text->geometry(), f.grid.CellRect(6, 5));
    f.grid.verticalScrollBar()->setValue(0);
    EXPECT_EQ(text->geometry(), f.grid.CellRect(6, 5));
}
