#pragma once

#include <QEvent>
#include <QObject>

namespace kestrov::bench {

// Swallows the timer events of the timers it watches, so a benchmark that
// drives the ticks itself never has a real tick land inside its loop.
class TimerSilencer : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace kestrov::bench
