#include "platform/controls/press_rule.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform::controls {
namespace {

constexpr const char* kRuleProperty = "pressRule";

// Follows the buttons of every mouse event the application delivers, and the control the
// first of them was pressed on. The event's own button state is used, not the platform's,
// so that it holds for every source of events.
class PressWatch : public QObject {
public:
    PressWatch() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    Qt::MouseButtons buttons = Qt::NoButton;
    QPointer<QWidget> pressed;  // the control the held buttons went down on

    // Ends the held press on a control of the blocked `window`, as its release would.
    void endPressIn(const QWidget& window) {
        if (buttons == Qt::NoButton || !pressed || pressed->window() != &window)
            return;
        // Released away from the control, so that a button is not clicked, nor a cell.
        const QPointF away(-1, -1);
        const QPointF global = pressed->mapToGlobal(away);
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!(buttons & button) || !pressed)
                continue;
            QMouseEvent release(QEvent::MouseButtonRelease, away, global, button, buttons & ~button,
                                QGuiApplication::keyboardModifiers());
            QCoreApplication::sendEvent(pressed, &release);  // seen here too, clearing the button
        }
        buttons = Qt::NoButton;
        pressed = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The window system's window sees a press before the control under the pointer,
            // and a control that leaves it passes it on to its parents: the first widget to
            // see it is the control.
            if (!watched->isWidgetType())
                break;
            if (buttons == Qt::NoButton)
                pressed = static_cast<QWidget*>(watched);
            buttons = static_cast<QMouseEvent*>(event)->buttons();
            break;
        case QEvent::MouseButtonRelease:
            if (!watched->isWidgetType())
                break;
            buttons = static_cast<QMouseEvent*>(event)->buttons();
            if (buttons == Qt::NoButton)
                pressed = nullptr;
            break;
        case QEvent::WindowBlocked:
            if (watched->isWidgetType() && watched->property(kRuleProperty).toBool())
                endPressIn(*static_cast<QWidget*>(watched));
            break;
        default: break;
        }
        return false;
    }
};

PressWatch* Watch() {
    static QPointer<PressWatch> watch;
    if (!watch && QCoreApplication::instance())
        watch = new PressWatch;
    return watch;
}

}  // namespace

void InstallPressRule(QWidget& window) {
    Watch();
    window.setProperty(kRuleProperty, true);
}

bool MouseButtonHeld() {
    const PressWatch* watch = Watch();
    return watch && watch->buttons != Qt::NoButton;
}

}  // namespace platform::controls
