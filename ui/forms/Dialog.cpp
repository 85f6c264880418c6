#include "Dialog.h"

namespace kestrov {

// Twips measure the same at any size the window has, so its own design size
// converts through its scale before the window takes that size.
Dialog::Dialog(QWidget* owner, Qt::WindowFlags flags, const QSizeF& client)
    : QDialog(owner, flags) {
    setFixedSize(WidgetRect(QRectF(QPointF(0, 0), client)).size());
}

} // namespace kestrov
