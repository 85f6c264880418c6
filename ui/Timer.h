#pragma once

#include "Controls.h"
#include "TickCatchUp.h"

#include <QElapsedTimer>
#include <QTimer>

namespace kestrov {

// A timer that ticks every Interval milliseconds while it is enabled. The
// toolkit drops the timeouts a busy event loop missed; this timer still
// ticks for them, late (see TickCatchUp).
class Timer : public QTimer, public ITimer {
    Q_OBJECT
public:
    Timer(QObject* container, const QString& name, int intervalMs);

    // Enabling a running timer leaves its count as it is.
    void SetEnabled(bool enabled) override;

signals:
    void Tick();

private:
    void Deliver();

    QElapsedTimer clock_;
    TickCatchUp catchUp_;
};

} // namespace kestrov
