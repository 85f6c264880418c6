#pragma once

class QWidget;

namespace kestrov {

// Places a window that is about to be shown so that its outer rectangle is
// centred on its owner's. Qt's own placement of dialogs centres on the
// owner's client area and counts the title bar twice; this uses the owner's
// frame as the measure of the window system's frame instead. A window that
// would reach past its screen's free area is kept on it.
void CentreOnOwner(QWidget& window);

} // namespace kestrov
