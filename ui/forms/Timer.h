#pragma once

#include "TickCatchUp.h"
#include "core/Controls.h"
#include "results/SteadyTickCounter.h"

#include <QTimer>

namespace kestrov {

namespace testing {
class TimerSeam;
}

// A timer that ticks every Interval milliseconds of the time it has been
// enabled. Disabling it keeps how far it had come towards its next tick, so
// a game paused and continued, however often, ticks once per interval of
// play. The toolkit drops the timeouts a busy event loop missed; this timer
// still ticks for up to mostAtOnce of them, late (see TickCatchUp).
// An enabled timer may sleep while its ticks would do nothing: it stays
// enabled, but wakes the process for no tick until it is woken, and then
// ticks on its old grid, the ticks of the sleep lapsed.
class Timer : public QObject, public ITimer {
    Q_OBJECT
public:
    Timer(QObject* container, const QString& name, int intervalMs,
          int mostAtOnce = TickCatchUp::MostAtOnce);
    // With the clock that measures the time enabled.
    Timer(QObject* container, const QString& name, int intervalMs, int mostAtOnce,
          ITickCounter& clock);

    // Enabling an enabled timer leaves its count as it is.
    void SetEnabled(bool enabled) override;
    std::uint32_t OverdueMs() override;
    // A fresh interval, as for a new game: the time enabled so far is
    // forgotten, and the next tick falls a whole interval after now.
    void Restart();
    bool Enabled() const { return enabled_; }
    void Sleep();
    // Enabling a sleeping timer wakes it as well.
    void Wake();
    bool Asleep() const { return asleep_; }
    // How late the tick being delivered comes, in milliseconds of enabled
    // time after it fell due.
    std::uint32_t LateMs() const { return lateMs_; }
    // Milliseconds of enabled time until the next tick falls due; 0 when due.
    std::int64_t DueInMs();
    // What a timeout does: the ticks now due, then the wait for the next one.
    // A tick may disable the timer; the ticks still owed then lapse.
    void Deliver();
    int IntervalMs() const { return static_cast<int>(catchUp_.IntervalMs()); }

signals:
    void Tick();

private:
    // Tests reach the toolkit's timer through the seam, to hold its timeouts
    // and drive the ticks by hand, or to see whether it will wake the process.
    friend class testing::TimerSeam;

    std::int64_t EnabledMs();
    bool Running() const { return enabled_ && !asleep_; }
    // The toolkit's timer wakes the process when the next tick falls due.
    void WaitForNextTick();

    QTimer timer_;
    SteadyTickCounter steadyClock_;
    ITickCounter& clock_;
    TickCatchUp catchUp_;
    bool enabled_ = false;
    bool asleep_ = false;
    std::uint32_t lateMs_ = 0;
    std::uint32_t enabledAt_ = 0;
    std::int64_t enabledBeforeMs_ = 0;
};

} // namespace kestrov
