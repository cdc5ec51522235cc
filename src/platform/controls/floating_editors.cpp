#include "platform/controls/floating_editors.h"

#include "platform/controls/grid_control.h"

#include <QComboBox>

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
    if (it == placed_.end())
        it = placed_.insert(placed_.end(), Placed{editor, row, col});
    it->row = row;
    it->col = col;
    place(*it);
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
