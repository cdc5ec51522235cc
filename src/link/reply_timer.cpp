/*
 * Drives ReplyTimer with a single-shot, precise QTimer owned by the object. Each timeout calls
 * tick(), which runs the handler if one is set.
 */
#include "link/reply_timer.h"

#include <QTimer>

namespace radiolink {

QtReplyTimer::QtReplyTimer() : timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] { tick(); });
}

QtReplyTimer::~QtReplyTimer() = default;

void QtReplyTimer::start(int intervalMs) { timer_->start(intervalMs); }
void QtReplyTimer::stop() { timer_->stop(); }
bool QtReplyTimer::isActive() const { return timer_->isActive(); }

}  // namespace radiolink
