#pragma once
// A turn of the mouse wheel over a control, delivered as one from the pointer is: Qt gives
// the focus by the wheel first and passes the event on to the parents while no one takes it.
#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

namespace testing_support {

// `notches` towards the user: down the window, on down a list; negative ones the other way.
// Each notch is an event of its own, as a mouse sends them.
inline void TurnWheel(QWidget& control, int notches) {
    const QPointF at = QRectF(control.rect()).center();
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(at, control.mapToGlobal(at), QPoint(), QPoint(0, notches > 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() would take the mark of the pointer's event away again.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(&control, &event);
    }
}

}  // namespace testing_support
