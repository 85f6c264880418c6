#pragma once

#include <QRect>

namespace kestrov {

// Shows a picture box's client area from its image in place of the box's
// own painting, told of every change as it is drawn.
class IClientView {
public:
    virtual ~IClientView() = default;
    // In the image's device pixels.
    virtual void Changed(const QRect& pixels) = 0;
    // Shows what changed now; a command calls it once its drawing is done.
    virtual void Flush() = 0;
};

} // namespace kestrov
