/*
 * Computes and applies the smallest move that keeps a window's outer rectangle inside the free
 * area of the screen holding its top-left corner.
 */
#include "OnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kestrov {

namespace {

int KeptWithin(int start, int length, int areaStart, int areaLength) {
    // Along one axis: start 900, length 300, area 0..1024 clamps to 724; length 1100 pins to 0.
    if (length > areaLength) {
        return areaStart;
    }
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint KeptOnScreen(const QRect& outer, const QRect& available) {
    return {KeptWithin(outer.x(), outer.width(), available.x(), available.width()),
            KeptWithin(outer.y(), outer.height(), available.y(), available.height())};
}

void KeepOnScreen(QWidget& window, const QRect& outer) {
    const QScreen* screen = QGuiApplication::screenAt(outer.topLeft());
    // A corner off every screen falls back to the window's own screen.
    if (screen == nullptr) {
        screen = window.screen();
    }
    const QPoint kept = KeptOnScreen(outer, screen->availableGeometry());
    if (kept != outer.topLeft()) {
        window.move(kept);
    }
}

} // namespace kestrov
