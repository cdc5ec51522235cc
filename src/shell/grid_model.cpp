/*
 * Holds every cell, headers and labels included, in one row-major vector of rows_ x cols_, and
 * translates between the program's addressing and Qt's model indexes. Setters ignore out-of-range
 * cells and report each change through changed(), which sends row 0 to the horizontal header,
 * column 0 to the vertical header and other cells to dataChanged. Inside a bulk update these
 * reports wait for endBulkUpdate.
 */
#include "shell/grid_model.h"

namespace shell {

GridModel::GridModel(int cols, QObject* parent)
    : QAbstractTableModel(parent), cols_(cols), cells_(static_cast<std::size_t>(cols)) {}

void GridModel::setRows(int rows) {
    // At least one row is kept, because row 0 is the header row and maps to no model row.
    rows = std::max(rows, 1);
    if (rows == rows_)
        return;
    // Model rows are grid rows minus one: growing from 5 to 8 inserts model rows 4..6, and
    // shrinking from 8 to 5 removes 4..6.
    if (rows > rows_)
        beginInsertRows({}, rows_ - 1, rows - 2);
    else
        beginRemoveRows({}, rows - 1, rows_ - 2);
    const int old = rows_;
    rows_ = rows;
    // The column count is fixed and storage is row-major, so resizing keeps the kept rows' cells
    // in place and appends or drops whole rows at the end.
    cells_.resize(static_cast<std::size_t>(rows_ * cols_));
    if (rows > old)
        endInsertRows();
    else
        endRemoveRows();
}

bool GridModel::valid(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

QString GridModel::TextMatrix(int row, int col) const {
    return valid(row, col) ? cell(row, col).text : QString();
}

void GridModel::setTextMatrix(int row, int col, const QString& text) {
    if (!valid(row, col) || cell(row, col).text == text)
        return;
    cell(row, col).text = text;
    changed(row, col);
}

QColor GridModel::CellForeColor(int row, int col) const {
    return valid(row, col) ? cell(row, col).fore : QColor();
}

void GridModel::setCellForeColor(int row, int col, const QColor& color) {
    if (!valid(row, col))
        return;
    cell(row, col).fore = color;
    changed(row, col);
}

void GridModel::setCellBackColor(int row, int col, const QColor& color) {
    if (!valid(row, col))
        return;
    cell(row, col).back = color;
    changed(row, col);
}

void GridModel::changed(int row, int col) {
    if (bulkDepth_ > 0) {
        bulkChanged_ = true;
        return;
    }
    // A header or label cell maps to its section minus one; cell (0, 3), for example, updates
    // horizontal section 2.
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    if (row > 0 && col > 0)
        emit dataChanged(index(row - 1, col - 1), index(row - 1, col - 1));
}

void GridModel::beginBulkUpdate() {
    ++bulkDepth_;
}

void GridModel::endBulkUpdate() {
    // Only the outermost end reports, and only if a change was recorded; it then reports the whole
    // data range and both headers at once.
    if (--bulkDepth_ > 0 || !bulkChanged_)
        return;
    bulkChanged_ = false;
    // With only the header row left there is no model row to name.
    if (rows_ > 1) {
        emit dataChanged(index(0, 0), index(rows_ - 2, cols_ - 2));
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 2);
    }
    emit headerDataChanged(Qt::Horizontal, 0, cols_ - 2);
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_ - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - 1;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Model index (r, c) reads grid cell (r + 1, c + 1).
    const Cell& c = cell(index.row() + 1, index.column() + 1);
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::ForegroundRole:
        return c.fore.isValid() ? QVariant(c.fore) : QVariant();
    case Qt::BackgroundRole: {
        // A cell's own colour comes first, then the default. If neither is set, no value is
        // returned, so the view uses its own colour.
        const QColor& back = c.back.isValid() ? c.back : defaultBack_;
        return back.isValid() ? QVariant(back) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    const int row = orientation == Qt::Horizontal ? 0 : section + 1;
    const int col = orientation == Qt::Horizontal ? section + 1 : 0;
    if (!valid(row, col))
        return {};
    const Cell& c = cell(row, col);
    switch (role) {
    case Qt::DisplayRole: {
        QString text = c.text;
        // Header texts may hold CRLF line breaks, which the view needs as plain newlines to draw
        // two-line headers.
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    case Qt::ForegroundRole:
        return c.fore.isValid() ? QVariant(c.fore) : QVariant();
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // Cells are selectable but not editable in the view; edits go through the floating editors.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace shell
