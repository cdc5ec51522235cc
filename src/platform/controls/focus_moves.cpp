#include "platform/controls/focus_moves.h"

#include "platform/controls/deferred_step.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform::controls {
namespace {

// Runs its handler when the control loses the focus to another control of its window;
// a handler that refuses the leaving gets the focus back for the control. The handler may
// show a message, so it never runs inside the focus change itself: after a mouse press
// took the focus, it runs as that press arrives, before the control aimed at sees it;
// otherwise (Tab, an access key, the program) right after the event that moved the focus.
class LostFocusFilter : public QObject {
public:
    LostFocusFilter(QWidget* control, std::function<bool()> leave)
        : QObject(control),
          control_(control),
          leave_(std::move(leave)),
          later_(new DeferredStep(*this, [this] { leaveNow(); })) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_ || event->type() != QEvent::FocusOut)
            return watchingPress_ && onPress(watched, event);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        later_->request();
        if (reason == Qt::MouseFocusReason)
            watchPress(true);
        return false;
    }

private:
    // The press that took the focus, on its way to a control of the window.
    bool onPress(QObject* watched, QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != control_->window())
            return false;
        later_->cancel();
        if (leaveNow())
            return false;
        // Refused: the rest of the click, up to its release, goes nowhere in the window.
        EndClickIn(control_->window());
        return true;
    }

    // Runs the handler once; false when it refused the leaving.
    bool leaveNow() {
        watchPress(false);
        if (!control_->isVisible())
            return true;  // its window has closed meanwhile
        if (leave_())
            return true;
        // Back for correction, its text selected as when the user comes to a box.
        control_->setFocus(Qt::OtherFocusReason);
        if (auto* box = qobject_cast<QLineEdit*>(control_))
            box->selectAll();
        return false;
    }

    void watchPress(bool on) {
        if (on == watchingPress_)
            return;
        watchingPress_ = on;
        if (on)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }

    // The mouse click that took the focus is still on its way: the rest of it, up to its
    // release, goes nowhere in `window`.
    static void EndClickIn(QWidget* window);

    QWidget* control_;
    std::function<bool()> leave_;
    DeferredStep* later_;
    bool watchingPress_ = false;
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
