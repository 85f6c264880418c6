#pragma once

#include <QString>
#include <functional>

namespace kestrov {

class RuntimeError;

// Runs the game's event handlers. A run-time error that reaches it ends the
// program plainly: everything stops, a message box
// names the error, and the event loop ends with exit status 1. Handlers that
// arrive after that do nothing.
class RuntimeErrorGuard {
public:
    explicit RuntimeErrorGuard(std::function<void()> stopEverything);

    void Run(const std::function<void()>& handler);
    bool Failed() const { return failed_; }

private:
    static QString Message(const RuntimeError& error);
    void Fail(const RuntimeError& error);

    std::function<void()> stopEverything_;
    bool failed_ = false;
};

} // namespace kestrov
