#include "platform/controls/floating_editors.h"

#include "platform/controls/deferred_step.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/grid_list_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace platform::controls {
namespace {

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

FloatingEditors::FloatingEditors(GridControl& grid)
    : QObject(&grid),
      grid_(grid),
      pressAreas_(grid.PressAreas()),
      leaveView_(new DeferredStep(*this, [this] { leftView(); })) {
    connect(&grid, &GridControl::CellsMoved, this, [this] {
        follow();
        keepInView();
    });
    grid.installEventFilter(this);
    // Installed after the grid's own filters, so these see a press first and may stop it.
    for (QWidget* area : pressAreas_)
        area->installEventFilter(this);
}

QWidget* FloatingEditors::EditorParent() const {
    return grid_.viewport();
}

void FloatingEditors::PlaceOver(QWidget* editor, int row, int col) {
    auto it = std::find_if(placed_.begin(), placed_.end(),
                           [editor](const Placed& p) { return p.editor == editor; });
    if (it == placed_.end()) {
        it = placed_.insert(placed_.end(), Placed{editor, row, col});
        editor->installEventFilter(this);
    }
    it->row = row;
    it->col = col;
    place(*it);
}

bool FloatingEditors::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &grid_)
        return onGridKey(event);
    auto* widget = static_cast<QWidget*>(watched);
    if (pressAreas_.contains(widget))
        return (event->type() == QEvent::MouseButtonPress ||
                event->type() == QEvent::MouseButtonDblClick) &&
               onPress(widget, event);
    return onEditorEvent(widget, event);
}

bool FloatingEditors::onEditorEvent(QWidget* editor, QEvent* event) {
    // An editor hidden while it has the focus (the grid scrolled, the edit ended) leaves
    // it to its grid, not to whatever control follows the editor in the tab order, where
    // a key meant for the grid would press a button.
    if (event->type() == QEvent::Hide && editor->isHidden() && editor->hasFocus()) {
        grid_.setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !actions_.discard ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    // Escape while a list part is open closes only the list part.
    if (const auto* list = qobject_cast<const GridListEditor*>(editor); list && list->isDroppedDown())
        return false;
    actions_.discard();
    return true;
}

// A key the grid acts on (a row key, a move), whether the grid has the focus or the open
// editor left the key to it, finds the open editor's value stored.
bool FloatingEditors::onGridKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (IsModifierKey(key) || key == Qt::Key_Escape)
        return false;
    return !commitOpen();  // a refused value stops the key
}

// A press on no cell (a fixed cell, past the last row or column) finds the open editor's
// value stored; a press on a cell is the window's to handle.
bool FloatingEditors::onPress(const QWidget* area, QEvent* event) {
    if (area == grid_.viewport() &&
        grid_.indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).isValid())
        return false;
    return !commitOpen();  // a refused value stops the press
}

void FloatingEditors::place(const Placed& placed) const {
    const QRect cell = grid_.CellRect(placed.row, placed.col);
    if (qobject_cast<QComboBox*>(placed.editor))
        placed.editor->setGeometry(cell.left(), cell.top(), cell.width(),
                                   placed.editor->sizeHint().height());
    else
        placed.editor->setGeometry(cell);
}

void FloatingEditors::follow() const {
    for (const Placed& placed : placed_)
        if (placed.editor && !placed.editor->isHidden())
            place(placed);
}

const FloatingEditors::Placed* FloatingEditors::open() const {
    const auto it = std::find_if(placed_.begin(), placed_.end(), [](const Placed& p) {
        return p.editor && !p.editor->isHidden();
    });
    return it == placed_.end() ? nullptr : &*it;
}

bool FloatingEditors::commitOpen() {
    if (committing_ || !actions_.commit || !open())
        return true;
    const QScopedValueRollback guard(committing_, true);
    return actions_.commit();
}

bool FloatingEditors::inView(const Placed& placed) const {
    const QRect cell = grid_.CellRect(placed.row, placed.col);
    const QRect area = grid_.viewport()->rect();
    const QRect shown = cell & area;
    // A viewport smaller than the cell can show only part of it, however it scrolls.
    const auto half = [](int shown, int cell, int area) { return 2 * shown >= std::min(cell, area); };
    return half(shown.width(), cell.width(), area.width()) &&
           half(shown.height(), cell.height(), area.height());
}

void FloatingEditors::keepInView() {
    const Placed* placed = open();
    if (placed && !committing_ && grid_.isVisible() && !inView(*placed))
        leaveView_->request();
}

void FloatingEditors::leftView() {
    const Placed* placed = open();
    if (!placed || committing_ || !grid_.isVisible() || inView(*placed))
        return;
    const QScopedValueRollback guard(committing_, true);
    if (actions_.commit)
        actions_.commit();  // a refused value is shown again in view by the window
}

void FloatingEditors::ShowRefused(QWidget* editor, int row, int col) {
    // First into view: a control out of sight does not take the focus.
    grid_.ScrollToCell(row, col);
    PlaceOver(editor, row, col);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    if (auto* text = qobject_cast<QLineEdit*>(editor))
        text->selectAll();
}

}  // namespace platform::controls
