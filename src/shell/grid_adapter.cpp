/*
 * Wraps a QTableView so the rest of the program can treat it as its own grid. Grid row r and
 * column c map to model index (r-1, c-1). Grid row 0 is the horizontal header, and grid column 0
 * is the vertical header, whose width is set separately. Every cell text and colour lives in the
 * GridModel owned through `model_`, which this class only forwards to. Qt's input is turned into
 * the program's Click, DblClick, EnterCell, KeyDown, KeyPress and CellsMoved signals. Font or
 * palette changes re-run applyLook so row heights and colours follow them.
 */
#include "shell/grid_adapter.h"

#include "platform/twips.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace shell {

GridAdapter::GridAdapter(int cols, QWidget* parent)
    : QTableView(parent), model_(new GridModel(cols, this)) {
    setModel(model_);
    // Nothing Qt-driven may edit a cell or select more than one; edits come only through
    // setTextMatrix.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // applyLook needs `model_`, so it runs after setModel; the sections are sized only once the
    // row height and font are known.
    applyLook();
    // Grid column c is header section c-1, so this gives sections 0 to cols-3 the standard width;
    // the last section is left to stretch.
    for (int c = 1; c < cols - 1; ++c)
        horizontalHeader()->resizeSection(c - 1, defaultColumnPixels());

    // The corner above the row labels holds the label column's heading (cell 0, 0).
    corner_ = findChild<QAbstractButton*>();
    if (corner_) {
        corner_->setEnabled(false);
        corner_->installEventFilter(this);
    }
    connect(this, &QAbstractItemView::clicked, this, &GridAdapter::Click);
    // Only a double click on a cell counts, not one on a header.
    connect(this, &QAbstractItemView::doubleClicked, this, &GridAdapter::DblClick);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &GridAdapter::CellsMoved);
    // The corner reads its text from the model rather than from a header section, so a horizontal
    // header change must repaint it by hand.
    connect(model_, &GridModel::headerDataChanged, this, [this](Qt::Orientation o) {
        if (o == Qt::Horizontal && corner_)
            corner_->update();
    });
}

void GridAdapter::applyLook() {
    // Each row is the font's line height plus 8 pixels.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // Cells keep the window's base colour; the area below the last row shows the
    // window background.
    model_->setDefaultBackColor(palette().color(QPalette::Base));
    viewport()->setBackgroundRole(QPalette::Window);
}

void GridAdapter::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        applyLook();
}

int GridAdapter::defaultColumnPixels() const {
    return platform::TwipsToPixels(1100);
}

void GridAdapter::setRows(int rows) {
    // When rows first appear and there is no current cell, the first cell becomes current without
    // being selected, so Row and Col then name a real cell.
    model_->setRows(rows);
    if (!currentIndex().isValid() && model_->rowCount() > 0)
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
}

void GridAdapter::setColWidth(int col, int twips) {
    // A negative width means the standard one. An example: setColWidth(3, 0) hides section 2 and
    // leaves its stored size alone, so a later width shows it again.
    const int pixels = twips < 0 ? defaultColumnPixels() : platform::TwipsToPixels(twips);
    if (col == 0) {
        verticalHeader()->setFixedWidth(pixels);
        return;
    }
    setColumnHidden(col - 1, pixels == 0);
    if (pixels > 0)
        horizontalHeader()->resizeSection(col - 1, pixels);
}

int GridAdapter::ColWidthPixels(int col) const {
    if (col == 0)
        return verticalHeader()->width();
    return isColumnHidden(col - 1) ? 0 : horizontalHeader()->sectionSize(col - 1);
}

void GridAdapter::setHeaderHeight(int twips) {
    // The height is never less than two text lines plus 6 pixels, because some headings carry a
    // second line.
    horizontalHeader()->setFixedHeight(
        std::max(platform::TwipsToPixels(twips), 2 * fontMetrics().height() + 6));
}

int GridAdapter::Row() const {
    const QModelIndex i = currentIndex();
    // With no current cell the answer is 1, the first data row, never the header row 0.
    return i.isValid() ? i.row() + 1 : 1;
}

int GridAdapter::Col() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 1;
}

void GridAdapter::setRow(int row) {
    // The row moves and the current column is kept. A row outside the model gives an invalid index
    // and the call does nothing.
    const QModelIndex i = model_->index(row - 1, Col() - 1);
    if (i.isValid())
        setCurrentIndex(i);
}

void GridAdapter::setCol(int col) {
    const QModelIndex i = model_->index(Row() - 1, col - 1);
    if (i.isValid())
        setCurrentIndex(i);
}

QRect GridAdapter::CellRect(int row, int col) const {
    return visualRect(model_->index(row - 1, col - 1));
}

void GridAdapter::setRedraw(bool on) {
    viewport()->setUpdatesEnabled(on);
    // Painting that was held back shows up in one full repaint of the viewport.
    if (on)
        viewport()->update();
}

int GridAdapter::ShiftState(Qt::KeyboardModifiers modifiers) {
    // The bits add up, so Shift with Ctrl gives 3.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void GridAdapter::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // EnterCell fires only on arriving at a valid cell that differs from the previous one, not
    // when the selection is cleared.
    if (current.isValid() && current != previous)
        emit EnterCell();
}

void GridAdapter::keyPressEvent(QKeyEvent* event) {
    // KeyDown comes first for every key, including those handled below.
    emit KeyDown(event->key(), ShiftState(event->modifiers()));
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return and Enter are reported as key code 13 and accepted, so the current cell does not
        // move.
        emit KeyPress(13);
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Only these navigation keys reach Qt and move the current cell.
        QTableView::keyPressEvent(event);
        return;
    default:
        // Characters and every other key end here: no search, no copy, no editing.
        if (!event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier))
            emit KeyPress(event->text().at(0).unicode());
        // Accepting the event stops it from reaching the parent widgets.
        event->accept();
    }
}

void GridAdapter::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Cell rectangles from CellRect change with every scroll, so listeners are told after the view
    // has moved.
    emit CellsMoved();
}

bool GridAdapter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        QStyleOptionHeader option;
        option.initFrom(corner_);
        option.state = QStyle::State_Enabled | QStyle::State_Raised;
        option.rect = corner_->rect();
        option.text = model_->TextMatrix(0, 0);
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        const QColor color = model_->CellForeColor(0, 0);
        if (color.isValid())
            option.palette.setColor(QPalette::ButtonText, color);
        style()->drawControl(QStyle::CE_Header, &option, &painter, corner_);
        // Returning true skips the button's own painting, which would cover the header drawn here.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

}  // namespace shell
