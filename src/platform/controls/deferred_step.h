#pragma once
// Work that a resize, move, layout, scroll, paint or focus-change handler finds to do when
// that work may open a modal window (a refusal message). A nested event loop inside such a
// handler re-enters code that is half-way through: Qt's layout animation crashes, a scroll
// bar whose mouse release went to the message steps on by itself. So the handler only asks
// for the step, and the step runs once, right after the event being handled; while a mouse
// button is held (a scroll bar's arrow, a click on its way) it waits for the release, so
// that the message comes after the user's action, not in the middle of it.
#include <QObject>
#include <functional>

namespace platform::controls {

class DeferredStep : public QObject {
public:
    // The step belongs to `owner` and never runs once the owner is gone.
    DeferredStep(QObject& owner, std::function<void()> step);

    // Asks for the step; further requests before it has run add nothing.
    void request();
    // Drops a request that has not run yet.
    void cancel() { pending_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void due();
    void waitForRelease(bool on);

    std::function<void()> step_;
    bool pending_ = false;
    bool waiting_ = false;
};

}  // namespace platform::controls
