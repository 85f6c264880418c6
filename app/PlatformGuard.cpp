/*
 * Holds standard error back in an in-memory file while the application object is made, and turns
 * Qt's fatal message into one line and exit status 1. The constructor flushes stdio, points
 * descriptor 2 at the memory file and installs a static message handler that reaches the guard
 * through active_. Opened() restores the handler and the real descriptor, then copies what was
 * held back to it.
 */
#include "PlatformGuard.h"

#include <cstdio>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace kestrov {

namespace {

void WriteAll(int descriptor, const char* bytes, ssize_t size) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, static_cast<size_t>(size));
        if (written <= 0) {
            return;
        }
        bytes += written;
        size -= written;
    }
}

} // namespace

PlatformGuard* PlatformGuard::active_ = nullptr;

PlatformGuard::PlatformGuard(std::string line) : line_(std::move(line)) {
    // Qt's text comes through its message handler, but Xlib and libwayland
    // write theirs straight to the descriptor.
    std::fflush(stderr);
    held_ = memfd_create("kestrov-start", MFD_CLOEXEC);
    // When memfd_create fails nothing is held back, but the handler is still installed, so a fatal
    // message still becomes the line.
    standardError_ = held_ < 0 ? -1 : dup(STDERR_FILENO);
    if (standardError_ >= 0) {
        dup2(held_, STDERR_FILENO);
    }
    active_ = this;
    previous_ = qInstallMessageHandler(Handle);
}

PlatformGuard::~PlatformGuard() {
    if (active_ == this) {
        // A guard left without Opened() still puts the handler and standard error back here.
        Opened();
    }
}

void PlatformGuard::Opened() {
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    if (standardError_ >= 0) {
        // Flushes stdio into the held file before descriptor 2 points back, so that text is copied
        // out with the rest, in order.
        std::fflush(stderr);
        dup2(standardError_, STDERR_FILENO);
        close(standardError_);
        standardError_ = -1;
        WriteHeldBack();
    }
    if (held_ >= 0) {
        close(held_);
        held_ = -1;
    }
}

void PlatformGuard::Handle(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtFatalMsg) {
        // Fail never returns, so the previous handler sees only messages that are not fatal.
        active_->Fail();
    }
    active_->previous_(type, context, message);
}

void PlatformGuard::Fail() const {
    if (standardError_ >= 0) {
        dup2(standardError_, STDERR_FILENO);
    }
    const std::string text = line_ + '\n';
    WriteAll(STDERR_FILENO, text.data(), static_cast<ssize_t>(text.size()));
    // _exit returns to neither the handler's caller nor atexit handlers, so Qt's abort and its
    // core dump never follow.
    _exit(1);
}

void PlatformGuard::WriteHeldBack() const {
    char buffer[4096];
    ssize_t size = 0;
    // The writes through descriptor 2 share held_'s offset and leave it at the end, so it is
    // rewound before reading.
    lseek(held_, 0, SEEK_SET);
    while ((size = read(held_, buffer, sizeof buffer)) > 0) {
        WriteAll(STDERR_FILENO, buffer, size);
    }
}

} // namespace kestrov
