/*
 * Centres a window over the top-level window of its parent widget, counting both windows' frames.
 * A window without a parent stays where it is.
 */
#include "CentreOnOwner.h"

#include <QWidget>

namespace kestrov {

void CentreOnOwner(QWidget& window) {
    const QWidget* owner = window.parentWidget();
    if (owner == nullptr) {
        return;
    }
    owner = owner->window();
    const QRect ownerFrame = owner->frameGeometry();
    // The owner's frame margins are added to the window's client size, so the two outer frames are
    // centred on each other.
    const QSize frame = ownerFrame.size() - owner->size();
    const QSize outer = window.size() + frame;
    window.move(ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2,
                ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2);
}

} // namespace kestrov
