#include "platform/controls/floating_editors.h"

#include "platform/controls/grid_control.h"
#include "platform/controls/grid_list_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace platform::controls {
namespace {

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

}  // namespace

FloatingEditors::FloatingEditors(GridControl& grid) : QObject(&grid), grid_(grid) {
    connect(&grid, &GridControl::CellsMoved, this, [this] {
        follow();
        keepInView();
    });
    connect(&grid, &GridControl::PressOffCells, this, [this] { commitOpen(); });
    grid.installEventFilter(this);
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
    return onEditorEvent(static_cast<QWidget*>(watched), event);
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

// A key the grid acts on (a row key, a move) finds the open editor's value stored.
bool FloatingEditors::onGridKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress || !grid_.hasFocus())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (IsModifierKey(key) || key == Qt::Key_Escape)
        return false;
    return !commitOpen();  // a refused value stops the key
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

void FloatingEditors::keepInView() {
    const Placed* placed = open();
    if (!placed || committing_ || !grid_.isVisible())
        return;
    // Out of view once less than half of the cell shows.
    const int row = placed->row;
    const int col = placed->col;
    if (grid_.viewport()->rect().contains(grid_.CellRect(row, col).center()))
        return;
    if (commitOpen())
        return;
    // Refused: the editor stays open for correction, in view again and with the focus,
    // which it could not take while out of sight.
    grid_.ScrollToCell(row, col);
    if (const Placed* refused = open())
        refused->editor->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform::controls
