#pragma once
// The grid control every window uses (the channel grid, the 2-tone call list, the
// communication book, the 5-tone code list). It speaks the program's grid:
// - rows and columns from 0; the first FixedRows rows and FixedCols columns are fixed
//   heading cells that stay in place when the grid scrolls and that the user cannot make
//   current (one of each by default);
// - texts by cell (TextMatrix) or by flat index row × Cols + col (TextArray), text and
//   back colours by cell, alignment by column, widths and heights in twips;
// - the current cell (Row, Col), which the program may set, also to a fixed cell;
// - the events: EnterCell on every change of the current cell, whoever made it; Click and
//   DblClick on a non-fixed cell; Scroll when the user scrolls; KeyDown and KeyPress;
// - a press on a row label makes that row current, in the current column; a press on a
//   column heading or the corner leaves the current cell where it is.
// Qt's own editing, keyboard search, tab navigation and copy are off: the window's
// handlers decide what every key does, except Escape, which goes on to the window (a dialog
// closes). Floating editors: see floating_editors.h.
#include "platform/controls/grid_model.h"

#include <QTableView>

namespace platform::controls {

class GridControl : public QTableView {
    Q_OBJECT
public:
    GridControl(int rows, int cols, QWidget* parent = nullptr);

    int Rows() const { return model_->Rows(); }
    int Cols() const { return model_->Cols(); }
    int FixedRows() const { return model_->FixedRows(); }
    int FixedCols() const { return model_->FixedCols(); }
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int rows);
    void setFixedCols(int cols);

    QString TextMatrix(int row, int col) const { return model_->TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString& text) {
        model_->setTextMatrix(row, col, text);
    }
    QString TextArray(int index) const;
    void setTextArray(int index, const QString& text);

    QColor CellForeColor(int row, int col) const { return model_->CellForeColor(row, col); }
    void setCellForeColor(int row, int col, const QColor& color) {
        model_->setCellForeColor(row, col, color);
    }
    QColor CellBackColor(int row, int col) const { return model_->CellBackColor(row, col); }
    void setCellBackColor(int row, int col, const QColor& color) {
        model_->setCellBackColor(row, col, color);
    }
    // Centred both ways unless set.
    Qt::Alignment ColAlignment(int col) const { return model_->ColAlignment(col); }
    void setColAlignment(int col, Qt::Alignment alignment) {
        model_->setColAlignment(col, alignment);
    }

    // Width of column `col` in twips; 0 hides the column, -1 gives the standard width.
    void setColWidth(int col, int twips);
    int ColWidthPixels(int col) const;
    // Height of row `row` in twips, -1 the standard height. A fixed row is never lower
    // than its lines of text need. The height of a non-fixed row lasts until the shape
    // of the grid changes.
    void setRowHeight(int row, int twips);
    int RowHeightPixels(int row) const;

    // The current cell. Every change, by the user or by the program, raises EnterCell; a
    // value outside the grid changes nothing.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);
    // Moves row and column at once: one EnterCell.
    void setCell(int row, int col) { moveCurrent(row, col); }
    // Where cell (row, col) lies in the viewport's coordinates (fixed cells lie left of and
    // above the viewport), and the current cell's rectangle.
    QRect CellRect(int row, int col) const;
    QRect CurrentCellRect() const { return CellRect(row_, col_); }
    // Scrolls as little as brings non-fixed cell (row, col) into view.
    void ScrollToCell(int row, int col);
    // Where the mouse presses on the grid: the cells' viewport, the fixed rows and columns,
    // the corner.
    QList<QWidget*> PressAreas() const;

    // Suspends painting while a page is laid out.
    void setRedraw(bool on);

    // Cell changes announced as one update (BulkUpdate below), or everything, the shape
    // included, as one rebuild of the view (Rebuild below).
    void beginBulkUpdate() { model_->beginBulkUpdate(); }
    void endBulkUpdate() { model_->endBulkUpdate(); }
    void beginRebuild();
    void endRebuild();

    // The shift state as the program tests it: 1 Shift, 2 Ctrl, 4 Alt.
    static int ShiftState(Qt::KeyboardModifiers modifiers);

signals:
    void Click();
    void DblClick();
    void EnterCell();
    // The user scrolled (scroll bars or wheel). Scrolling that follows the current cell
    // or the program does not count.
    void Scroll();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    // Cell rectangles moved: the grid scrolled or was resized, or a column or row changed
    // its size.
    void CellsMoved();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyboardSearch(const QString&) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class FixedCellsHeader;
    friend class CellPainter;

    // Paints fixed cell (row, col) into `rect` of `on`.
    void paintFixedCell(QPainter& painter, QWidget* on, Qt::Orientation orientation, int row,
                        int col, const QRect& rect) const;
    int defaultColumnPixels() const;
    int defaultRowPixels() const;
    // Row heights and cell colours that follow the font and palette.
    void applyLook();
    // Sizes of the fixed area and of the columns after any change of shape or size.
    void applyLayout();
    void moveCurrent(int row, int col);
    // The view's current index follows Row and Col.
    void showCurrent();

    GridModel* model_;
    QWidget* corner_ = nullptr;
    std::vector<int> colTwips_;       // by column, -1 standard
    std::vector<int> fixedRowTwips_;  // by fixed row, -1 standard
    int row_;
    int col_;
    bool syncing_ = false;     // showCurrent is moving the view's current index
    bool userScroll_ = false;  // a scroll bar acts for the user
    bool currentFixed_ = false;  // the program made a fixed cell current
};

template <void (GridControl::*Begin)(), void (GridControl::*End)()>
class GridScope {
public:
    explicit GridScope(GridControl& grid) : grid_(grid) { (grid_.*Begin)(); }
    ~GridScope() { (grid_.*End)(); }
    GridScope(const GridScope&) = delete;
    GridScope& operator=(const GridScope&) = delete;

private:
    GridControl& grid_;
};

// Collects the cell changes of a scope into one update of the view.
using BulkUpdate = GridScope<&GridControl::beginBulkUpdate, &GridControl::endBulkUpdate>;
// Announces everything a scope does to the grid, a change of shape included, as one model
// reset: the way to fill a whole page.
using Rebuild = GridScope<&GridControl::beginRebuild, &GridControl::endRebuild>;

}  // namespace platform::controls
