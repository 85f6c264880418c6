/*
 * A single-shot precise Qt timer is armed for the enabled time left until the next tick. Each
 * timeout asks TickCatchUp how many ticks the enabled milliseconds owe, emits Tick for each with
 * its lateness, then re-arms. Enabled time is the milliseconds banked at each disable plus the
 * clock since the last enable, so disabling, sleeping and Restart all shift where the next timeout
 * falls.
 */
#include "Timer.h"

#include <algorithm>

namespace kestrov {

Timer::Timer(QObject* container, const QString& name, int intervalMs, int mostAtOnce)
    : Timer(container, name, intervalMs, mostAtOnce, steadyClock_) {}

Timer::Timer(QObject* container, const QString& name, int intervalMs, int mostAtOnce,
             ITickCounter& clock)
    : QObject(container), clock_(clock), catchUp_(intervalMs, mostAtOnce) {
    setObjectName(name);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    // Single shot: each wait is computed afresh from enabled time, so the gap between timeouts
    // varies.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Timer::Deliver);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    if (enabled) {
        enabledAt_ = clock_.GetTickCount();
        enabled_ = true;
        if (asleep_) {
            Wake();
        } else {
            WaitForNextTick();
        }
    } else {
        enabledBeforeMs_ = EnabledMs();
        enabled_ = false;
        timer_.stop();
    }
}

std::uint32_t Timer::OverdueMs() {
    if (!Running()) {
        return 0;
    }
    return static_cast<std::uint32_t>(
        std::max<std::int64_t>(EnabledMs() - catchUp_.NextDueMs(), 0));
}

void Timer::Restart() {
    enabledBeforeMs_ = 0;
    enabledAt_ = clock_.GetTickCount();
    catchUp_.Restart();
    if (Running()) {
        WaitForNextTick();
    }
}

void Timer::Sleep() {
    asleep_ = true;
    timer_.stop();
}

void Timer::Wake() {
    if (!asleep_) {
        return;
    }
    asleep_ = false;
    catchUp_.SkipBefore(EnabledMs());
    if (enabled_) {
        WaitForNextTick();
    }
}

std::int64_t Timer::EnabledMs() {
    if (!enabled_) {
        return enabledBeforeMs_;
    }
    // Unsigned subtraction keeps this span right when the 32-bit tick count wraps between enabling
    // and now.
    const std::uint32_t sinceEnabled = clock_.GetTickCount() - enabledAt_;
    return enabledBeforeMs_ + sinceEnabled;
}

std::int64_t Timer::DueInMs() {
    return std::max<std::int64_t>(catchUp_.NextDueMs() - EnabledMs(), 0);
}

void Timer::Deliver() {
    if (!Running()) {
        return;
    }
    const std::int64_t now = EnabledMs();
    const std::int64_t firstDue = catchUp_.NextDueMs();
    const int due = catchUp_.Due(now);
    for (int tick = 0; tick < due && Running(); ++tick) {
        // Tick i fell due at firstDue plus i intervals. At now 250, with firstDue 100 and an
        // interval of 50, the ticks are late by 150, 100, 50 and 0.
        const std::int64_t late = now - firstDue - tick * catchUp_.IntervalMs();
        lateMs_ = static_cast<std::uint32_t>(std::max<std::int64_t>(late, 0));
        emit Tick();
    }
    if (Running()) {
        WaitForNextTick();
    }
}

void Timer::WaitForNextTick() {
    timer_.start(static_cast<int>(DueInMs()));
}

} // namespace kestrov
