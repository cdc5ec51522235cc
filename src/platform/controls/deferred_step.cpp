#include "platform/controls/deferred_step.h"

#include "platform/controls/press_rule.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace platform::controls {

DeferredStep::DeferredStep(QObject& owner, std::function<void()> step)
    : QObject(&owner), step_(std::move(step)) {
    // The buttons are followed from now on, so that a press before the first request is known.
    MouseButtonHeld();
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
