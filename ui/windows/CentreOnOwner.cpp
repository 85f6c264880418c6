/*
 * Centres a window's outer rectangle on its owner's top-level frame, then keeps that rectangle on
 * the screen's free area.
 */
#include "CentreOnOwner.h"

#include "OnScreen.h"

#include <QWidget>

namespace kestrov {

void CentreOnOwner(QWidget& window) {
    const QWidget* owner = window.parentWidget();
    if (owner == nullptr) {
        return;
    }
    owner = owner->window();
    const QRect ownerFrame = owner->frameGeometry();
    // The new window is assumed to get the owner's frame: 820x640 around 800x600 adds 20x40.
    const QSize frame = ownerFrame.size() - owner->size();
    const QSize outer = window.size() + frame;
    const QPoint centred(ownerFrame.x() + (ownerFrame.width() - outer.width()) / 2,
                         ownerFrame.y() + (ownerFrame.height() - outer.height()) / 2);
    window.move(centred);
    KeepOnScreen(window, QRect(centred, outer));
}

} // namespace kestrov
