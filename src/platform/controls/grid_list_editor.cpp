/*
 * Wraps showPopup and hidePopup to know whether the list part is open, and takes some keys from
 * QComboBox: Enter becomes EnterPressed, and with arrowsOpenList_ set, an arrow on the closed list
 * opens it.
 */
#include "platform/controls/grid_list_editor.h"

#include "platform/controls/focus_moves.h"

#include <QKeyEvent>

namespace platform::controls {

GridListEditor::GridListEditor(QWidget* parent) : QComboBox(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);
}

void GridListEditor::showPopup() {
    droppedDown_ = true;
    QComboBox::showPopup();
}

void GridListEditor::hidePopup() {
    QComboBox::hidePopup();
    droppedDown_ = false;
}

void GridListEditor::keyPressEvent(QKeyEvent* event) {
    if (IsEnterKey(event->key())) {
        event->accept();
        emit EnterPressed();
        return;
    }
    // Left and Right count as well, so every arrow key opens the closed list when arrowsOpenList_
    // is set.
    const bool arrow = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down ||
                       event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (arrow && arrowsOpenList_ && !droppedDown_) {
        event->accept();
        showPopup();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace platform::controls
