/*
 * Opens a URL with the desktop's default handler and ignores whether that worked.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace kestrov {

void UrlOpener::Open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace kestrov
