/*
 * Asks the X server behind Qt's display to repeat held keys with presses alone.
 */
#include "XKeyRepeat.h"

#include <QGuiApplication>
#include <X11/XKBlib.h>

namespace kestrov {

bool XKeyRepeat::RepeatWithPressesOnly() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->display() == nullptr) {
        return false;
    }
    Bool supported = False;
    // Success needs both the call's own result and the server's supported flag.
    return XkbSetDetectableAutoRepeat(x11->display(), True, &supported) == True &&
           supported == True;
}

} // namespace kestrov
