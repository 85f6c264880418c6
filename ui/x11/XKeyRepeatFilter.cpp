/*
 * Drops presses of held keys aimed at the main window; other X events pass on to Qt.
 */
#include "XKeyRepeatFilter.h"

#include <QByteArray>
#include <xcb/xcb.h>

namespace kestrov {

bool XKeyRepeatFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The 0x7F mask clears the sent-event bit, so forwarded presses count too.
    if ((event->response_type & 0x7F) != XCB_KEY_PRESS) {
        return false;
    }
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    return press->event == window_ && held_(press->detail);
}

} // namespace kestrov
