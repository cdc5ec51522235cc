#include "platform/controls/grid_control.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QHash>
#include <QStaticText>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <utility>

namespace platform::controls {
namespace {

// Sizes set by the program, by column or row; -1 where none was set.
int Stored(const std::vector<int>& sizes, int index) {
    return index < static_cast<int>(sizes.size()) ? sizes[static_cast<std::size_t>(index)] : -1;
}

void Store(std::vector<int>& sizes, int index, int twips) {
    if (index >= static_cast<int>(sizes.size()))
        sizes.resize(static_cast<std::size_t>(index) + 1, -1);
    sizes[static_cast<std::size_t>(index)] = twips;
}

}  // namespace

// A header that shows the fixed cells: the horizontal one every fixed row stacked above
// each column, the vertical one every fixed column side by side beside each row.
class FixedCellsHeader : public QHeaderView {
public:
    FixedCellsHeader(Qt::Orientation orientation, GridControl& grid)
        : QHeaderView(orientation, &grid), grid_(grid) {
        setSectionsClickable(false);
        setSectionResizeMode(QHeaderView::Fixed);
        setHighlightSections(false);
        setDefaultAlignment(Qt::AlignCenter);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override {
        if (!rect.isValid())
            return;
        if (orientation() == Qt::Horizontal) {
            const int col = section + grid_.FixedCols();
            int top = rect.top();
            for (int r = 0; r < grid_.FixedRows(); ++r) {
                const int height = grid_.RowHeightPixels(r);
                grid_.paintFixedCell(*painter, viewport(), Qt::Horizontal, r, col,
                                     QRect(rect.left(), top, rect.width(), height));
                top += height;
            }
            return;
        }
        const int row = section + grid_.FixedRows();
        int left = rect.left();
        for (int c = 0; c < grid_.FixedCols(); ++c) {
            const int width = grid_.ColWidthPixels(c);
            if (width > 0)
                grid_.paintFixedCell(*painter, viewport(), Qt::Vertical, row, c,
                                     QRect(left, rect.top(), width, rect.height()));
            left += width;
        }
    }

private:
    GridControl& grid_;
};

// Paints a non-fixed cell: its back colour, its text clipped to the cell as the program's
// grids show it (no ellipsis), the selection and the focus frame. Reads the cells straight
// from the grid, which keeps a refill of a whole page cheap to paint.
class CellPainter : public QStyledItemDelegate {
public:
    explicit CellPainter(GridControl& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int row = index.row() + grid_.FixedRows();
        const int col = index.column() + grid_.FixedCols();
        const QPalette::ColorGroup group = option.state & QStyle::State_Active
                                               ? QPalette::Active
                                               : QPalette::Inactive;
        const bool selected = option.state & QStyle::State_Selected;
        QColor back = grid_.CellBackColor(row, col);
        if (!back.isValid())
            back = grid_.model_->DefaultBackColor();
        if (selected)
            back = option.palette.color(group, QPalette::Highlight);
        if (back.isValid())
            painter->fillRect(option.rect, back);
        QColor fore = grid_.CellForeColor(row, col);
        if (selected || !fore.isValid())
            fore = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const QString text = grid_.TextMatrix(row, col);
        if (!text.isEmpty()) {
            painter->setPen(fore);
            drawText(*painter, option, text, grid_.ColAlignment(col));
        }
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = back;
            grid_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &grid_);
        }
    }

private:
    // A page shows few different texts ("Off", ">>", "25K"), and laying a text out is the
    // dearest part of painting a cell: each text is laid out once for the font in use.
    void drawText(QPainter& painter, const QStyleOptionViewItem& option, const QString& text,
                  Qt::Alignment alignment) const {
        if (option.font != layoutFont_ || layouts_.size() > kMostLayouts) {
            layouts_.clear();
            layoutFont_ = option.font;
        }
        QStaticText& layout = layouts_[text];
        if (layout.text().isEmpty()) {
            layout.setText(text);
            layout.setTextFormat(Qt::PlainText);
            layout.setPerformanceHint(QStaticText::AggressiveCaching);
            layout.prepare(QTransform(), option.font);
        }
        const int margin = grid_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        const QRect area = option.rect.adjusted(margin, 0, -margin, 0);
        const QSize size = layout.size().toSize();
        const QRect place = QStyle::alignedRect(option.direction, alignment, size, area);
        // Text wider than its cell is cut at the cell's edge.
        const bool clip = size.width() > area.width() || size.height() > area.height();
        if (clip) {
            painter.save();
            painter.setClipRect(option.rect, Qt::IntersectClip);
        }
        painter.setFont(option.font);
        painter.drawStaticText(place.topLeft(), layout);
        if (clip)
            painter.restore();
    }

    static constexpr qsizetype kMostLayouts = 4096;
    GridControl& grid_;
    mutable QHash<QString, QStaticText> layouts_;
    mutable QFont layoutFont_;
};

GridControl::GridControl(int rows, int cols, QWidget* parent)
    : QTableView(parent), model_(new GridModel(rows, cols, this)) {
    setHorizontalHeader(new FixedCellsHeader(Qt::Horizontal, *this));
    setVerticalHeader(new FixedCellsHeader(Qt::Vertical, *this));
    setItemDelegate(new CellPainter(*this));
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    row_ = std::min(FixedRows(), Rows() - 1);
    col_ = std::min(FixedCols(), Cols() - 1);
    applyLook();
    applyLayout();
    showCurrent();

    // The corner above the row labels holds the cells that are fixed both ways.
    corner_ = findChild<QAbstractButton*>();
    if (corner_) {
        corner_->setEnabled(false);
        corner_->installEventFilter(this);
    }
    // Presses on the fixed cells reach the headers, not the view.
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        header->viewport()->installEventFilter(this);
    connect(this, &QAbstractItemView::clicked, this, &GridControl::Click);
    // Only a double click on a cell counts, not one on a header.
    connect(this, &QAbstractItemView::doubleClicked, this, &GridControl::DblClick);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()})
        connect(header, &QHeaderView::sectionResized, this, &GridControl::CellsMoved);
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()}) {
        // A bar acts for the user (arrows, page, drag, wheel); the program and the view's
        // own scrolling to the current cell set the value without an action.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar] {
            if (bar->sliderPosition() != bar->value())
                userScroll_ = true;
        });
        connect(bar, &QAbstractSlider::valueChanged, this, [this] {
            if (std::exchange(userScroll_, false))
                emit Scroll();
        });
    }
    connect(model_, &GridModel::headerDataChanged, this, [this](Qt::Orientation o) {
        if (o == Qt::Horizontal)
            applyLayout();  // a fixed row may need another line
    });
    connect(model_, &GridModel::cornerChanged, this, [this] {
        applyLayout();
        if (corner_)
            corner_->update();
    });
    connect(model_, &GridModel::modelReset, this, [this] {
        applyLayout();
        // The current cell stays where it can. Unless the program made a fixed cell current,
        // it stays off the fixed cells, also when a grid gets its first cell for the user.
        int row = row_;
        int col = col_;
        if (!currentFixed_) {
            row = std::max(row, FixedRows());
            col = std::max(col, FixedCols());
        }
        row = std::min(row, Rows() - 1);
        col = std::min(col, Cols() - 1);
        const bool moved = row != row_ || col != col_;
        row_ = row;
        col_ = col;
        showCurrent();
        emit CellsMoved();
        if (moved)
            emit EnterCell();
    });
}

void GridControl::applyLook() {
    verticalHeader()->setDefaultSectionSize(defaultRowPixels());
    // Cells keep the window's base colour; the area below the last row shows the
    // window background (paintEvent).
    model_->setDefaultBackColor(palette().color(QPalette::Base));
    viewport()->setAutoFillBackground(false);
}

void GridControl::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        applyLook();
        applyLayout();
    }
}

int GridControl::defaultColumnPixels() const {
    return platform::TwipsToPixels(1100);
}

int GridControl::defaultRowPixels() const {
    return fontMetrics().height() + 8;
}

void GridControl::applyLayout() {
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    int height = 0;
    for (int r = 0; r < fixedRows; ++r)
        height += RowHeightPixels(r);
    horizontalHeader()->setVisible(fixedRows > 0);
    horizontalHeader()->setFixedHeight(height);
    int width = 0;
    for (int c = 0; c < fixedCols; ++c)
        width += ColWidthPixels(c);
    verticalHeader()->setVisible(fixedCols > 0);
    verticalHeader()->setFixedWidth(width);
    if (model_->Rebuilding())
        return;  // the view learns of the columns at the end; the widths follow then
    const bool stretched = horizontalHeader()->stretchLastSection();
    for (int c = fixedCols; c < Cols(); ++c) {
        const int twips = Stored(colTwips_, c);
        setColumnHidden(c - fixedCols, twips == 0);
        if (twips != 0 && !(stretched && c == Cols() - 1))
            horizontalHeader()->resizeSection(
                c - fixedCols, twips < 0 ? defaultColumnPixels() : platform::TwipsToPixels(twips));
    }
    if (corner_)
        corner_->update();
}

void GridControl::setRows(int rows) {
    model_->setRows(rows);
}

void GridControl::setCols(int cols) {
    model_->setCols(cols);
}

void GridControl::setFixedRows(int rows) {
    model_->setFixedRows(rows);
}

void GridControl::setFixedCols(int cols) {
    model_->setFixedCols(cols);
}

QString GridControl::TextArray(int index) const {
    return index < 0 ? QString() : TextMatrix(index / Cols(), index % Cols());
}

void GridControl::setTextArray(int index, const QString& text) {
    if (index >= 0)
        setTextMatrix(index / Cols(), index % Cols(), text);
}

void GridControl::setColWidth(int col, int twips) {
    if (col < 0 || col >= Cols())
        return;
    Store(colTwips_, col, twips);
    applyLayout();
    if (col < FixedCols())
        emit CellsMoved();
}

int GridControl::ColWidthPixels(int col) const {
    if (col < 0 || col >= Cols())
        return 0;
    if (col < FixedCols()) {
        const int twips = Stored(colTwips_, col);
        return twips < 0 ? defaultColumnPixels() : platform::TwipsToPixels(twips);
    }
    return isColumnHidden(col - FixedCols()) ? 0 : columnWidth(col - FixedCols());
}

void GridControl::setRowHeight(int row, int twips) {
    if (row < 0 || row >= Rows())
        return;
    if (row < FixedRows()) {
        Store(fixedRowTwips_, row, twips);
        applyLayout();
        emit CellsMoved();
        return;
    }
    verticalHeader()->resizeSection(row - FixedRows(),
                                    twips < 0 ? defaultRowPixels() : platform::TwipsToPixels(twips));
}

int GridControl::RowHeightPixels(int row) const {
    if (row < 0 || row >= Rows())
        return 0;
    if (row >= FixedRows())
        return rowHeight(row - FixedRows());
    const int twips = Stored(fixedRowTwips_, row);
    int lines = 1;
    for (int c = 0; c < Cols(); ++c)
        lines = std::max(lines, static_cast<int>(TextMatrix(row, c).count(u'\n')) + 1);
    return std::max(twips < 0 ? defaultRowPixels() : platform::TwipsToPixels(twips),
                    lines * fontMetrics().height() + 6);
}

void GridControl::setRow(int row) {
    moveCurrent(row, col_);
}

void GridControl::setCol(int col) {
    moveCurrent(row_, col);
}

void GridControl::moveCurrent(int row, int col) {
    if (!model_->IsCell(row, col) || (row == row_ && col == col_))
        return;
    row_ = row;
    col_ = col;
    currentFixed_ = model_->IsFixed(row, col);
    showCurrent();
    emit EnterCell();
}

// A fixed cell leaves the view without a current index.
void GridControl::showCurrent() {
    const QScopedValueRollback guard(syncing_, true);
    if (!model_->IsFixed(row_, col_)) {
        setCurrentIndex(model_->index(row_ - FixedRows(), col_ - FixedCols()));
        return;
    }
    selectionModel()->clearCurrentIndex();
    clearSelection();
}

QRect GridControl::CellRect(int row, int col) const {
    if (!model_->IsCell(row, col))
        return {};
    const int fixedRows = FixedRows();
    const int fixedCols = FixedCols();
    if (!model_->IsFixed(row, col))
        return visualRect(model_->index(row - fixedRows, col - fixedCols));
    // Fixed item `index` of `count` ends where the viewport starts or where the next begins.
    const auto fixedStart = [](int index, int count, auto size) {
        int start = 0;
        for (int i = index; i < count; ++i)
            start -= size(i);
        return start;
    };
    QRect cell;
    if (col < fixedCols) {
        cell.setLeft(fixedStart(col, fixedCols, [this](int c) { return ColWidthPixels(c); }));
        cell.setWidth(ColWidthPixels(col));
    } else {
        cell.setLeft(columnViewportPosition(col - fixedCols));
        cell.setWidth(columnWidth(col - fixedCols));
    }
    if (row < fixedRows) {
        cell.setTop(fixedStart(row, fixedRows, [this](int r) { return RowHeightPixels(r); }));
        cell.setHeight(RowHeightPixels(row));
    } else {
        cell.setTop(rowViewportPosition(row - fixedRows));
        cell.setHeight(rowHeight(row - fixedRows));
    }
    return cell;
}

void GridControl::ScrollToCell(int row, int col) {
    if (!model_->IsCell(row, col) || model_->IsFixed(row, col))
        return;
    // The scroll ranges follow a resized row or column only at the view's next timer.
    updateGeometries();
    scrollTo(model_->index(row - FixedRows(), col - FixedCols()));
}

QList<QWidget*> GridControl::PressAreas() const {
    QList<QWidget*> areas{viewport(), horizontalHeader()->viewport(), verticalHeader()->viewport()};
    if (corner_)
        areas << corner_;
    return areas;
}

void GridControl::setRedraw(bool on) {
    viewport()->setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void GridControl::beginRebuild() {
    model_->beginRebuild();
}

void GridControl::endRebuild() {
    model_->endRebuild();
}

int GridControl::ShiftState(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void GridControl::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_ || !current.isValid())
        return;
    const int row = current.row() + FixedRows();
    const int col = current.column() + FixedCols();
    if (row == row_ && col == col_)
        return;
    row_ = row;
    col_ = col;
    currentFixed_ = false;
    emit EnterCell();
}

void GridControl::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key(), ShiftState(event->modifiers()));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit KeyPress(13);
        event->accept();
        return;
    case Qt::Key_Escape:
        event->ignore();  // the window's: a dialog closes
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QTableView::keyPressEvent(event);
        return;
    default:
        // Characters and every other key end here: no search, no copy, no editing.
        if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier))
            emit KeyPress(event->text().at(0).unicode());
        event->accept();
    }
}

void GridControl::paintEvent(QPaintEvent* event) {
    // Every cell fills itself, so only the area beyond the last row and column needs the
    // background: the viewport is not filled twice.
    QRegion outside(event->rect());
    outside -= QRect(0, 0, horizontalHeader()->length() - horizontalHeader()->offset(),
                     verticalHeader()->length() - verticalHeader()->offset());
    if (!outside.isEmpty()) {
        QPainter painter(viewport());
        for (const QRect& rect : outside)
            painter.fillRect(rect, palette().brush(QPalette::Window));
    }
    QTableView::paintEvent(event);
}

void GridControl::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    emit CellsMoved();
}

void GridControl::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    emit CellsMoved();
}

void GridControl::paintFixedCell(QPainter& painter, QWidget* on, Qt::Orientation orientation,
                                 int row, int col, const QRect& rect) const {
    QStyleOptionHeader option;
    option.initFrom(on);
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.orientation = orientation;
    option.rect = rect;
    option.text = TextMatrix(row, col).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    option.textAlignment = ColAlignment(col);
    option.position = QStyleOptionHeader::OnlyOneSection;
    const QColor back = CellBackColor(row, col);
    if (back.isValid())
        option.palette.setColor(QPalette::Button, back);
    // Section and label apart (as CE_Header does), so that a text colour does not change
    // the palette the style keys its cached section pictures by.
    const QRegion clip = painter.clipRegion();
    const bool clipped = painter.hasClipping();
    painter.setClipRect(rect, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
    style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, on);
    option.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &option, on);
    const QColor fore = CellForeColor(row, col);
    if (fore.isValid())
        option.palette.setColor(QPalette::ButtonText, fore);
    if (option.rect.isValid())
        style()->drawControl(QStyle::CE_HeaderLabel, &option, &painter, on);
    painter.setClipRegion(clip, clipped ? Qt::ReplaceClip : Qt::NoClip);
}

bool GridControl::eventFilter(QObject* watched, QEvent* event) {
    // A row label picks its row; the column stays.
    if (event->type() == QEvent::MouseButtonPress && watched == verticalHeader()->viewport()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const int section = verticalHeader()->logicalIndexAt(press->position().toPoint().y());
        if (press->button() == Qt::LeftButton && section >= 0)
            setRow(section + FixedRows());
    }
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        int top = 0;
        for (int r = 0; r < FixedRows(); ++r) {
            const int height = RowHeightPixels(r);
            int left = 0;
            for (int c = 0; c < FixedCols(); ++c) {
                const int width = ColWidthPixels(c);
                if (width > 0)
                    paintFixedCell(painter, corner_, Qt::Horizontal, r, c,
                                   QRect(left, top, width, height));
                left += width;
            }
            top += height;
        }
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace platform::controls
