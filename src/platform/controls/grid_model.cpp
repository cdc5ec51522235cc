/*
 * Keeps every cell of the grid, fixed cells included, in one row-major vector of text and colours,
 * with one alignment per column, and presents only the non-fixed cells as model indexes. Setters
 * compare before storing and pass each real change to changed, which turns program coordinates
 * into dataChanged, headerDataChanged or cornerChanged. Bulk and rebuild scopes are depth
 * counters: in a bulk scope a change only sets a flag that the outermost endBulkUpdate turns into
 * whole-range signals, and in a rebuild scope changes are silent because the final model reset
 * covers them. Every change of shape goes through reshape, which wraps itself in a rebuild.
 */
#include "platform/controls/grid_model.h"

#include <algorithm>

namespace platform::controls {

// At least one row and one column; with the default of one fixed row and one fixed column, a 1×1
// grid is all corner.
GridModel::GridModel(int rows, int cols, QObject* parent)
    : QAbstractTableModel(parent),
      rows_(std::max(rows, 1)),
      cols_(std::max(cols, 1)),
      cells_(static_cast<std::size_t>(rows_ * cols_)),
      alignment_(static_cast<std::size_t>(cols_), Qt::AlignCenter) {}

// The clamping order keeps cols ≥ 1, 0 ≤ fixedCols ≤ cols and fixedRows ≤ rows, and rows grows to
// fit the fixed rows: with 3 fixed rows, setRows(1) leaves 3 rows.
void GridModel::reshape(int rows, int cols, int fixedRows, int fixedCols) {
    cols = std::max(cols, 1);
    fixedCols = std::clamp(fixedCols, 0, cols);
    rows = std::max({rows, fixedRows, 1});
    fixedRows = std::clamp(fixedRows, 0, rows);
    if (rows == rows_ && cols == cols_ && fixedRows == fixedRows_ && fixedCols == fixedCols_)
        return;
    beginRebuild();
    // The index r × cols + c of each kept cell moves when the column count changes, so cells are
    // moved one by one: going from 3 to 2 columns, cell (1,0) moves from index 3 to 2. New columns
    // get centred alignment.
    if (cols != cols_) {
        std::vector<Cell> cells(static_cast<std::size_t>(rows * cols));
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[static_cast<std::size_t>(r * cols + c)] = std::move(cell(r, c));
        cells_ = std::move(cells);
        alignment_.resize(static_cast<std::size_t>(cols), Qt::AlignCenter);
    } else {
        // Same column count: rows are added or dropped at the end and the rest stay in place.
        cells_.resize(static_cast<std::size_t>(rows * cols));
    }
    rows_ = rows;
    cols_ = cols;
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
    endRebuild();
}

void GridModel::setRows(int rows) {
    reshape(rows, cols_, fixedRows_, fixedCols_);
}

void GridModel::setCols(int cols) {
    reshape(rows_, cols, fixedRows_, fixedCols_);
}

void GridModel::setFixedRows(int rows) {
    // Capped at the current row count here, so setting fixed rows never adds rows.
    reshape(rows_, cols_, std::min(rows, rows_), fixedCols_);
}

void GridModel::setFixedCols(int cols) {
    reshape(rows_, cols_, fixedRows_, cols);
}

bool GridModel::IsCell(int row, int col) const {
    return row >= 0 && row < rows_ && col >= 0 && col < cols_;
}

QString GridModel::TextMatrix(int row, int col) const {
    return IsCell(row, col) ? cell(row, col).text : QString();
}

void GridModel::setTextMatrix(int row, int col, const QString& text) {
    if (!IsCell(row, col) || cell(row, col).text == text)
        return;
    cell(row, col).text = text;
    changed(row, col);
}

QColor GridModel::CellForeColor(int row, int col) const {
    return IsCell(row, col) ? cell(row, col).fore : QColor();
}

void GridModel::setCellForeColor(int row, int col, const QColor& color) {
    setColor(row, col, &Cell::fore, color);
}

QColor GridModel::CellBackColor(int row, int col) const {
    return IsCell(row, col) ? cell(row, col).back : QColor();
}

void GridModel::setCellBackColor(int row, int col, const QColor& color) {
    setColor(row, col, &Cell::back, color);
}

// The member pointer picks fore or back, so both colour setters share one range check and
// comparison.
void GridModel::setColor(int row, int col, QColor Cell::*which, const QColor& color) {
    if (!IsCell(row, col) || cell(row, col).*which == color)
        return;
    cell(row, col).*which = color;
    changed(row, col);
}

Qt::Alignment GridModel::ColAlignment(int col) const {
    return col >= 0 && col < cols_ ? alignment_[static_cast<std::size_t>(col)] : Qt::AlignCenter;
}

void GridModel::setColAlignment(int col, Qt::Alignment alignment) {
    if (col < 0 || col >= cols_ || alignment_[static_cast<std::size_t>(col)] == alignment)
        return;
    alignment_[static_cast<std::size_t>(col)] = alignment;
    // Alignment affects the column's every row, fixed cells included, so the per-row reports are
    // gathered into one set of whole-range signals.
    beginBulkUpdate();
    for (int r = 0; r < rows_; ++r)
        changed(r, col);
    endBulkUpdate();
}

void GridModel::changed(int row, int col) {
    if (rebuildDepth_ > 0)
        return;  // the reset at the end tells everything
    if (bulkDepth_ > 0) {
        bulkChanged_ = true;
        return;
    }
    // Program cell (row, col) maps by subtracting the fixed counts: with one fixed row and column,
    // (0,3) is horizontal header section 2, (4,0) vertical section 3, (2,2) model index (1,1), and
    // (0,0) the corner.
    const bool fixedRow = row < fixedRows_;
    const bool fixedCol = col < fixedCols_;
    if (fixedRow && fixedCol)
        emit cornerChanged();
    else if (fixedRow)
        emit headerDataChanged(Qt::Horizontal, col - fixedCols_, col - fixedCols_);
    else if (fixedCol)
        emit headerDataChanged(Qt::Vertical, row - fixedRows_, row - fixedRows_);
    else
        emit dataChanged(index(row - fixedRows_, col - fixedCols_),
                         index(row - fixedRows_, col - fixedCols_));
}

void GridModel::beginBulkUpdate() {
    ++bulkDepth_;
}

void GridModel::endBulkUpdate() {
    // Only the outermost end that saw a change signals; it reports the whole data range and each
    // header that exists instead of tracking which cells changed.
    if (--bulkDepth_ > 0 || !bulkChanged_)
        return;
    bulkChanged_ = false;
    if (rebuildDepth_ > 0)
        return;
    const int dataRows = rowCount();
    const int dataCols = columnCount();
    if (dataRows > 0 && dataCols > 0)
        emit dataChanged(index(0, 0), index(dataRows - 1, dataCols - 1));
    if (dataRows > 0 && fixedCols_ > 0)
        emit headerDataChanged(Qt::Vertical, 0, dataRows - 1);
    if (dataCols > 0 && fixedRows_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, dataCols - 1);
    if (fixedRows_ > 0 && fixedCols_ > 0)
        emit cornerChanged();
}

void GridModel::beginRebuild() {
    if (rebuildDepth_++ == 0)
        beginResetModel();
}

void GridModel::endRebuild() {
    if (--rebuildDepth_ > 0)
        return;
    // A pending bulk flag is dropped because the reset covers it. The corner is neither a model
    // index nor a header section, so the reset does not refresh it and cornerChanged follows.
    bulkChanged_ = false;
    endResetModel();
    if (fixedRows_ > 0 && fixedCols_ > 0)
        emit cornerChanged();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    // Only non-fixed rows are model rows; a grid whose rows are all fixed has none.
    return parent.isValid() ? 0 : rows_ - fixedRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_ - fixedCols_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Fixed counts are added back to reach the stored cell.
    const Cell& c = cell(index.row() + fixedRows_, index.column() + fixedCols_);
    switch (role) {
    case Qt::DisplayRole:
        return c.text;
    case Qt::ForegroundRole:
        return c.fore.isValid() ? QVariant(c.fore) : QVariant();
    case Qt::BackgroundRole: {
        // A cell without its own background takes defaultBack_; when both are invalid no value is
        // returned and the view's default applies.
        const QColor& back = c.back.isValid() ? c.back : defaultBack_;
        return back.isValid() ? QVariant(back) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColAlignment(index.column() + fixedCols_));
    default:
        return {};
    }
}

// The header shows the first fixed row (column) for the model; the grid paints every
// fixed cell itself.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // A header section reads only fixed row 0 (fixed column 0); with no fixed rows (columns) the
    // header gets nothing.
    const bool horizontal = orientation == Qt::Horizontal;
    const int row = horizontal ? 0 : section + fixedRows_;
    const int col = horizontal ? section + fixedCols_ : 0;
    if ((horizontal ? fixedRows_ : fixedCols_) == 0 || !IsCell(row, col))
        return {};
    const Cell& c = cell(row, col);
    switch (role) {
    case Qt::DisplayRole: {
        QString text = c.text;
        // CRLF becomes a single newline so heading text breaks once per line.
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    case Qt::ForegroundRole:
        return c.fore.isValid() ? QVariant(c.fore) : QVariant();
    case Qt::TextAlignmentRole:
        return static_cast<int>(ColAlignment(col));
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // No cell is editable, so the view never opens an editor of its own.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace platform::controls
