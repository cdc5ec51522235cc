#pragma once
// Runs the Qt event loop until a condition holds or a real-time limit passes: for tests
// that wait for a state (an activation, the focus, a queued event, an exchange over a
// pseudo-terminal) instead of for a fixed time.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>

namespace testing_support {

// A limit for states that arrive in milliseconds on an idle machine: far beyond what a
// machine with every core busy needs, so only a state that never comes reaches it.
inline constexpr int kStateDeadlineMs = 30000;

inline bool WaitFor(const std::function<bool()>& done, int limitMs = kStateDeadlineMs) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

// Runs the steps that the event just sent asked to run right after it (a box's leaving
// step after the focus moved, the commit of an editor whose cell scrolled away): what the
// event loop does before it takes the user's next event.
inline void RunStepsAfterEvent() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

}  // namespace testing_support
