#pragma once

class QUrl;

namespace kestrov {

// Opens a web address with the desktop's handler, usually the web browser.
// Tests put a recording opener in its place.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // A failure is silent: nobody is told when no handler takes the address,
    // not even on standard error.
    virtual void Open(const QUrl& url);
};

} // namespace kestrov
