#pragma once
// Virtual time for link tests: timers and the simulated radio's answers are events on
// one clock, run in time order without waiting, so a 300 ms time-out costs nothing.
#include "link/reply_timer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace testing_support {

class VirtualClock {
public:
    using Callback = std::function<void()>;

    int64_t now() const { return now_; }
    // Runs `callback` `delayMs` from now; events at the same time run in the order scheduled.
    uint64_t schedule(int64_t delayMs, Callback callback);
    void cancel(uint64_t id);
    // Runs the earliest event; false when nothing is scheduled.
    bool runNext();
    // Runs events until `done` holds, nothing is left, or `limitMs` of virtual time have
    // passed; returns done().
    bool runUntil(const std::function<bool()>& done, int64_t limitMs = 3'600'000);
    // Runs every event due within the next `ms` and moves the clock there.
    void advance(int64_t ms);
    bool idle() const { return events_.empty(); }

private:
    using Key = std::pair<int64_t, uint64_t>;  // time, sequence
    std::map<Key, Callback> events_;
    std::map<uint64_t, Key> keys_;
    int64_t now_ = 0;
    uint64_t next_ = 1;
};

class VirtualReplyTimer : public radiolink::ReplyTimer {
public:
    explicit VirtualReplyTimer(VirtualClock& clock) : clock_(clock) {}
    ~VirtualReplyTimer() override { stop(); }
    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override { return pending_ != 0; }
    int starts() const { return starts_; }

private:
    VirtualClock& clock_;
    uint64_t pending_ = 0;
    int starts_ = 0;
};

}  // namespace testing_support
