#include "Timer.h"

namespace kestrov {

Timer::Timer(QObject* container, const QString& name, int intervalMs)
    : QTimer(container), catchUp_(intervalMs) {
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
    connect(this, &QTimer::timeout, this, &Timer::Deliver);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == isActive()) {
        return;
    }
    if (enabled) {
        start();
        clock_.start();
        catchUp_.Restart();
    } else {
        stop();
    }
}

// A tick may disable the timer; the ticks still owed then lapse.
void Timer::Deliver() {
    const int due = catchUp_.Due(clock_.elapsed());
    for (int tick = 0; tick < due && isActive(); ++tick) {
        emit Tick();
    }
}

} // namespace kestrov
