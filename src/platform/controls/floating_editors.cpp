#include "platform/controls/floating_editors.h"

#include "platform/controls/grid_control.h"

#include <QComboBox>
#include <QEvent>

#include <algorithm>

namespace platform::controls {

FloatingEditors::FloatingEditors(GridControl& grid) : QObject(&grid), grid_(grid) {
    connect(&grid, &GridControl::CellsMoved, this, [this] { follow(); });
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
    // An editor hidden while it has the focus (the grid scrolled, the edit ended) leaves
    // it to its grid, not to whatever control follows the editor in the tab order, where
    // a key meant for the grid would press a button.
    auto* editor = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide && editor->isHidden() && editor->hasFocus())
        grid_.setFocus(Qt::OtherFocusReason);
    return false;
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

}  // namespace platform::controls
