#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace kestrov {

// Where a window whose outer rectangle is outer goes on a screen whose free
// area is available: where it stands when it lies within, otherwise moved
// just enough to; along a side where it is larger than the area, to the
// area's start, so its title bar and top-left corner stay in reach.
QPoint KeptOnScreen(const QRect& outer, const QRect& available);

// Moves a window whose outer rectangle (frame included, as far as it is
// known) is outer onto the free area of the screen that holds outer's
// top-left corner; a window that lies there already is left where it is.
void KeepOnScreen(QWidget& window, const QRect& outer);

} // namespace kestrov
