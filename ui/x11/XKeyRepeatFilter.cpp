#include "XKeyRepeatFilter.h"

#include <QByteArray>
#include <xcb/xcb.h>

namespace kestrov {

bool XKeyRepeatFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
    case XCB_KEY_PRESS: {
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        if (press->event != window_) {
            return false;
        }
        const bool repeat = down_.test(press->detail);
        down_.set(press->detail);
        return repeat;
    }
    // A key let go is up, whichever window heard it.
    case XCB_KEY_RELEASE:
        down_.reset(static_cast<const xcb_key_release_event_t*>(message)->detail);
        return false;
    case XCB_FOCUS_OUT:
        if (static_cast<const xcb_focus_out_event_t*>(message)->event == window_) {
            down_.reset();
        }
        return false;
    default:
        return false;
    }
}

} // namespace kestrov
