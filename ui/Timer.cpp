#include "Timer.h"

namespace kestrov {

Timer::Timer(QObject* container, const QString& name, int intervalMs) : QTimer(container) {
    setObjectName(name);
    setTimerType(Qt::PreciseTimer);
    setInterval(intervalMs);
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == isActive()) {
        return;
    }
    if (enabled) {
        start();
    } else {
        stop();
    }
}

} // namespace kestrov
