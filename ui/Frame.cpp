/*
 * Builds a borderless child of the container's client widget, placed at the pixel rectangle the
 * container gives for the design rectangle and filled black.
 */
#include "Frame.h"

namespace kestrov {

Frame::Frame(IContainer& container, const QString& name, const QRectF& design)
    : QWidget(&container.ClientWidget()) {
    setObjectName(name);
    setGeometry(container.WidgetRect(design));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
    // Without auto-fill, the black Window colour would never be painted behind the children.
    setAutoFillBackground(true);
}

} // namespace kestrov
