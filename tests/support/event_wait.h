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

}  // namespace testing_support
