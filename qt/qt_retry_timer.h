#pragma once

#include <QTimer>
#include <functional>

#include "form/date_change_gate.h"

namespace quendal {

// The date change gate's retry timer over a precise single-shot QTimer.
class QtRetryTimer final : public RetryTimer {
public:
    explicit QtRetryTimer(std::function<void()> onTimeout)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onTimeout));
    }

    void start(std::uint32_t milliseconds) override { timer_.start(static_cast<int>(milliseconds)); }

private:
    QTimer timer_;
};

}  // namespace quendal
