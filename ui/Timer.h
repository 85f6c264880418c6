#pragma once

#include "Controls.h"

#include <QTimer>

namespace kestrov {

// A timer that fires every Interval milliseconds while it is enabled.
class Timer : public QTimer, public ITimer {
    Q_OBJECT
public:
    Timer(QObject* container, const QString& name, int intervalMs);

    // Enabling a running timer leaves its count as it is.
    void SetEnabled(bool enabled) override;
};

} // namespace kestrov
