#pragma once

#include "Twips.h"

#include <QRect>

namespace kestrov {

// A control's rectangle in logical pixels from its design position and size
// in twips.
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

} // namespace kestrov
