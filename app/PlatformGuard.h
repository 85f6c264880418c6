#pragma once

#include <QtGlobal>
#include <string>

namespace kestrov {

// A display that answers may still refuse us, or lack the screen asked for,
// and a platform may not exist: Qt then writes pages of its own and aborts
// with a core dump while the application object is made. From its making
// until Opened(), the guard holds standard error back and turns Qt's fatal
// message into the game's one line and status 1. Once the platform is open,
// what was held back is written out after all.
class PlatformGuard {
public:
    explicit PlatformGuard(std::string line);
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard&) = delete;
    PlatformGuard& operator=(const PlatformGuard&) = delete;

    // The application object exists: messages go their own way again.
    void Opened();

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    [[noreturn]] void Fail() const;
    void WriteHeldBack() const;

    static PlatformGuard* active_;
    std::string line_;
    QtMessageHandler previous_ = nullptr;
    // The real standard error while it is held back in held_; -1 when not.
    int standardError_ = -1;
    int held_ = -1;
};

} // namespace kestrov
