#include "platform/controls/focus_moves.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::controls {
namespace {

// Runs its handler when the control loses the focus to another control of its window;
// a handler that refuses the leaving gets the focus back for the control.
class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget* control, std::function<bool()> leave)
        : QObject(control), control_(control), leave_(std::move(leave)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        if (!leave_()) {
            control_->setFocus(Qt::OtherFocusReason);
            if (reason == Qt::MouseFocusReason)
                EndClickIn(control_->window());
        }
        return false;
    }

private:
    // The mouse click that took the focus is still on its way to the control it was aimed
    // at (a grid cell to open, a list to drop down, a button to press): the rest of it,
    // up to its release, goes nowhere in `window`.
    static void EndClickIn(QWidget* window);

    QWidget* control_;
    std::function<bool()> leave_;
};

class ClickEater : public QObject {
public:
    explicit ClickEater(QWidget* window) : window_(window) {
        qApp->installEventFilter(this);
        // The release may have gone elsewhere while a message box was up: the rest of
        // the click ends with the events already on their way.
        QTimer::singleShot(0, this, &ClickEater::end);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !window_ || widget->window() != window_)
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            end();
        return true;
    }

private:
    void end() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> window_;
};

void LostFocusFilter::EndClickIn(QWidget* window) {
    new ClickEater(window);
}

}  // namespace

bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void MoveFocusNext(QWidget* from) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &tab);
}

void OnLostFocus(QWidget* control, std::function<void()> handler) {
    OnLeave(control, [handler = std::move(handler)] {
        handler();
        return true;
    });
}

void OnLeave(QWidget* control, std::function<bool()> leave) {
    control->installEventFilter(new LostFocusFilter(control, std::move(leave)));
}

}  // namespace platform::controls
