#pragma once
// A table view that speaks the program's grid: rows and columns counted with the header
// row 0 and the label column 0, texts and colours by cell, widths in twips, the current
// cell as Row and Col, and the grid's events (click, double click, entering a cell, key
// down and key press). Qt's own editing, keyboard search, tab navigation and copy are off:
// the program's handlers decide what every key does.
#include "shell/grid_model.h"

#include <QTableView>

namespace shell {

class GridAdapter : public QTableView {
    Q_OBJECT
public:
    explicit GridAdapter(int cols, QWidget* parent = nullptr);

    int Rows() const { return model_->Rows(); }
    int Cols() const { return model_->Cols(); }
    void setRows(int rows);

    QString TextMatrix(int row, int col) const { return model_->TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString& text) {
        model_->setTextMatrix(row, col, text);
    }
    void setCellForeColor(int row, int col, const QColor& color) {
        model_->setCellForeColor(row, col, color);
    }
    void setCellBackColor(int row, int col, const QColor& color) {
        model_->setCellBackColor(row, col, color);
    }

    // Width in twips; 0 hides the column, -1 gives the standard width. Column 0 is the
    // label column.
    void setColWidth(int col, int twips);
    int ColWidthPixels(int col) const;
    void setHeaderHeight(int twips);

    // The current cell, from 1 (the header row and label column are never current).
    int Row() const;
    int Col() const;
    void setRow(int row);
    void setCol(int col);
    // Where cell (row, col) lies on the viewport.
    QRect CellRect(int row, int col) const;

    // Suspends painting while a page is laid out.
    void setRedraw(bool on);

    // Groups cell changes into one update; use BulkUpdate below.
    void beginBulkUpdate() { model_->beginBulkUpdate(); }
    void endBulkUpdate() { model_->endBulkUpdate(); }

    // The shift state as the program tests it: 1 Shift, 2 Ctrl, 4 Alt.
    static int ShiftState(Qt::KeyboardModifiers modifiers);

signals:
    void Click();
    void DblClick();
    void EnterCell();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    // The viewport scrolled or a column changed width: cell rectangles moved.
    void CellsMoved();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent* event) override;
    void keyboardSearch(const QString&) override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int defaultColumnPixels() const;
    // Row heights and cell colours that follow the font and palette.
    void applyLook();

    GridModel* model_;
    QWidget* corner_ = nullptr;
};

// Collects the cell changes of a scope into one update of the view.
class BulkUpdate {
public:
    explicit BulkUpdate(GridAdapter& grid) : grid_(grid) { grid_.beginBulkUpdate(); }
    ~BulkUpdate() { grid_.endBulkUpdate(); }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

private:
    GridAdapter& grid_;
};

}  // namespace shell
