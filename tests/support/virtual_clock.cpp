/*
 * Keeps scheduled callbacks in a map ordered by due time and then by sequence number, with a
 * second map from id to key so that cancel can find an entry directly. runNext moves the clock to
 * the earliest due time and then runs that event. VirtualReplyTimer books each tick as one such
 * event and keeps its id so it can cancel it.
 */
#include "support/virtual_clock.h"

namespace testing_support {

uint64_t VirtualClock::schedule(int64_t delayMs, Callback callback) {
    const uint64_t id = next_++;
    // A negative delay counts as zero. The id breaks ties between events due at the same time: ids
    // 3 and 4, both due at 100 ms, run 3 first.
    const Key key{now_ + (delayMs < 0 ? 0 : delayMs), id};
    events_.emplace(key, std::move(callback));
    keys_.emplace(id, key);
    return id;
}

void VirtualClock::cancel(uint64_t id) {
    const auto it = keys_.find(id);
    if (it == keys_.end())
        return;
    events_.erase(it->second);
    keys_.erase(it);
}

bool VirtualClock::runNext() {
    if (events_.empty())
        return false;
    auto first = events_.begin();
    now_ = first->first.first;
    // The entry leaves both maps before its callback runs, so the callback may schedule or cancel
    // events, including its own id, without touching the entry being run.
    keys_.erase(first->first.second);
    Callback callback = std::move(first->second);
    events_.erase(first);
    callback();
    return true;
}

bool VirtualClock::runUntil(const std::function<bool()>& done, int64_t limitMs) {
    const int64_t end = now_ + limitMs;
    while (!done() && !events_.empty() && events_.begin()->first.first <= end)
        runNext();
    return done();
}

void VirtualClock::advance(int64_t ms) {
    const int64_t end = now_ + ms;
    while (!events_.empty() && events_.begin()->first.first <= end)
        runNext();
    // The clock ends at `end` even when no event was due, so later delays are counted from there.
    now_ = end;
}

void VirtualReplyTimer::start(int intervalMs) {
    stop();
    ++starts_;
    pending_ = clock_.schedule(intervalMs, [this] {
        // The id is cleared before tick(), so isActive() is false inside the tick and a start()
        // called from it books a new event.
        pending_ = 0;
        tick();
    });
}

void VirtualReplyTimer::stop() {
    if (pending_)
        clock_.cancel(pending_);
    pending_ = 0;
}

}  // namespace testing_support
