#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

namespace kestrov {

namespace {

// Standard error goes nowhere while it lives: Qt's complaint that it found
// no browser, and whatever a failing xdg-open started from here says, are
// not the player's business.
class StandardErrorMuted {
public:
    StandardErrorMuted() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~StandardErrorMuted() {
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    StandardErrorMuted(const StandardErrorMuted&) = delete;
    StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

private:
    int saved_;
};

} // namespace

void UrlOpener::Open(const QUrl& url) {
    const StandardErrorMuted quiet;
    QDesktopServices::openUrl(url);
}

} // namespace kestrov
