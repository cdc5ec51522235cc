#pragma once
// The cells of a grid addressed as the program addresses them: row 0 holds the column
// headers and column 0 the row labels. The view shows row 0 in its horizontal header and
// column 0 in its vertical header; data cell (r, c) is model index (r - 1, c - 1).
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <vector>

namespace shell {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(int cols, QObject* parent = nullptr);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    // Rows that stay keep their texts; rows added are empty.
    void setRows(int rows);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor& color);
    void setCellBackColor(int row, int col, const QColor& color);

    // The background of cells that have no colour of their own.
    void setDefaultBackColor(const QColor& color) { defaultBack_ = color; }

    // Collects cell changes and announces them once at the end, so that a full refill is
    // not slowed down by one repaint request per cell. Scopes may nest.
    void beginBulkUpdate();
    void endBulkUpdate();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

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
    bool valid(int row, int col) const;
    void changed(int row, int col);

    int rows_ = 1;
    int cols_;
    std::vector<Cell> cells_;
    QColor defaultBack_;
    int bulkDepth_ = 0;
    bool bulkChanged_ = false;
};

}  // namespace shell
