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
    quint64 pressedAt = 0;      // the time of its press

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
            QCoreApplication::sendEvent(pressed, &release);  // the filter below clears the button
        }
        buttons = Qt::NoButton;
        pressed = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // The window system's window sees a press before the control under the pointer.
            if (!watched->isWidgetType())
                break;
            auto* widget = static_cast<QWidget*>(watched);
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The first button of a press starts a new one, also when the release of the
            // last never came here (a filter took it). A control that leaves the press
            // passes it on to its parents: the control is the one that got it.
            const bool passedOn = pressed && widget->isAncestorOf(pressed) && mouse->timestamp() == pressedAt;
            if (mouse->buttons() == mouse->button() && !passedOn) {
                pressed = widget;
                pressedAt = mouse->timestamp();
            }
            buttons = mouse->buttons();
            break;
        }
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
