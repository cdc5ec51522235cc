#pragma once
// The cells of a grid addressed as the program addresses them: rows and columns from 0,
// the first FixedRows rows and FixedCols columns being the fixed (heading) cells. The view
// shows the fixed rows in its horizontal header and the fixed columns in its vertical
// header; every other cell (r, c) is model index (r - FixedRows, c - FixedCols).
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <vector>

namespace platform::controls {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(int rows, int cols, QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // Rows and columns that stay keep their cells; those added are empty. A grid keeps at
    // least its fixed rows and columns.
    void setRows(int rows);
    void setCols(int cols);
    // At most every row (column) is fixed.
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    bool IsFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    bool IsCell(int row, int col) const;

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // Invalid colours: the view's own.
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& color);
    Qt::Alignment ColAlignment(int col) const;
    void setColAlignment(int col, Qt::Alignment alignment);

    // The background of non-fixed cells that have no colour of their own.
    void setDefaultBackColor(const QColor& color) { defaultBack_ = color; }
    const QColor& DefaultBackColor() const { return defaultBack_; }

    // Collects cell changes and announces them once at the end, so that a refill is not
    // slowed down by one repaint request per cell. Scopes may nest.
    void beginBulkUpdate();
    void endBulkUpdate();
    // Everything done between these, a change of shape included, is announced as one
    // model reset. Scopes may nest.
    void beginRebuild();
    void endRebuild();
    bool Rebuilding() const { return rebuildDepth_ > 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A cell that is fixed both ways (the corner above the row labels) changed.
    void cornerChanged();

private:
    struct Cell {
        QString text;
        QColor fore;  // invalid: the view's colour
        QColor back;
    };
    Cell& cell(int row, int col) { return cells_[static_cast<std::size_t>(row * cols_ + col)]; }
    const Cell& cell(int row, int col) const {
        return cells_[static_cast<std::size_t>(row * cols_ + col)];
    }
    void setColor(int row, int col, QColor Cell::*which, const QColor& color);
    void changed(int row, int col);
    // Changes of shape reach the view as a model reset.
    void reshape(int rows, int cols, int fixedRows, int fixedCols);

    int rows_;
    int cols_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    std::vector<Cell> cells_;
    std::vector<Qt::Alignment> alignment_;
    QColor defaultBack_;
    int bulkDepth_ = 0;
    bool bulkChanged_ = false;
    int rebuildDepth_ = 0;
};

}  // namespace platform::controls
