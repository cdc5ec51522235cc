#pragma once
// The link's reply time-out. It measures silence only: every frame sent starts a new
// interval, every recognised answer stops it, and a tick that finds it stopped never
// comes. Production runs it on a QTimer; tests run it on a virtual clock.
#include <functional>
#include <memory>

class QTimer;

namespace radiolink {

class ReplyTimer {
public:
    virtual ~ReplyTimer() = default;
    // (Re)starts one interval; the tick handler runs when it passes without stop().
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    void setTickHandler(std::function<void()> handler) { tick_ = std::move(handler); }

protected:
    void tick() {
        if (tick_)
            tick_();
    }

private:
    std::function<void()> tick_;
};

class QtReplyTimer : public ReplyTimer {
public:
    QtReplyTimer();
    ~QtReplyTimer() override;
    void start(int intervalMs) override;
    void stop() override;
    bool isActive() const override;

private:
    std::unique_ptr<QTimer> timer_;
};

}  // namespace radiolink
