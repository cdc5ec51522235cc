#include "platform/controls/deferred_step.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>

namespace platform::controls {
namespace {

// Follows the buttons of every mouse event the application delivers. The event's own
// button state is used, not the platform's, so that it holds for every source of events.
class ButtonWatch : public QObject {
public:
    ButtonWatch() : QObject(QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    Qt::MouseButtons buttons = Qt::NoButton;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            buttons = static_cast<QMouseEvent*>(event)->buttons();
            break;
        default: break;
        }
        return false;
    }
};

ButtonWatch* Watch() {
    static QPointer<ButtonWatch> watch;
    if (!watch && QCoreApplication::instance())
        watch = new ButtonWatch;
    return watch;
}

}  // namespace

bool MouseButtonHeld() {
    const ButtonWatch* watch = Watch();
    return watch && watch->buttons != Qt::NoButton;
}

DeferredStep::DeferredStep(QObject& owner, std::function<void()> step)
    : QObject(&owner), step_(std::move(step)) {
    Watch();  // from now on, so that a press before the first request is known
}

void DeferredStep::request() {
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &DeferredStep::due, Qt::QueuedConnection);
}

void DeferredStep::due() {
    if (!pending_ || waiting_)
        return;
    if (MouseButtonHeld()) {
        waitForRelease(true);
        return;
    }
    pending_ = false;
    step_();
}

void DeferredStep::waitForRelease(bool on) {
    if (on == waiting_)
        return;
    waiting_ = on;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
}

// The release goes to its widget first (a scroll bar stops stepping); the step follows it.
bool DeferredStep::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
        waitForRelease(false);
        QMetaObject::invokeMethod(this, &DeferredStep::due, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace platform::controls
