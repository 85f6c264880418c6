#pragma once

#include <QEvent>
#include <QObject>

namespace kestrov::testing {

// Swallows the timer events of the timers it watches, so on a busy machine
// a real tick never lands between the steps of a test or a benchmark that
// drives the ticks by hand. The timers keep their interval and their enabled state.
class TimerHold : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace kestrov::testing
