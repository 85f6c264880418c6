#pragma once

#include "results/Stopwatch.h"

#include <functional>
#include <string>
#include <utility>

namespace kestrov {

// The play-time stopwatch as the rules hold it: each of its four calls is
// told to a watcher, when one is set, just before it is made, so the order of
// the stopwatch among the window's steps can be seen. Everything else is the
// stopwatch's own, unchanged.
class WatchedStopwatch : public Stopwatch {
public:
    using Watcher = std::function<void(const std::string& call)>;

    using Stopwatch::Stopwatch;

    void SetWatcher(Watcher watcher) { watcher_ = std::move(watcher); }

    void Start() {
        Tell("Start");
        Stopwatch::Start();
    }
    void Stop(std::uint32_t overdueMs = 0) {
        Tell("Stop");
        Stopwatch::Stop(overdueMs);
    }
    void Reset() {
        Tell("Reset");
        Stopwatch::Reset();
    }
    Int32 ElapsedMs() const {
        Tell("ElapsedMs");
        return Stopwatch::ElapsedMs();
    }

private:
    void Tell(const std::string& call) const {
        if (watcher_) {
            watcher_(call);
        }
    }

    Watcher watcher_;
};

} // namespace kestrov
