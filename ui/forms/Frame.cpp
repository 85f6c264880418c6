/*
 * A black child widget placed in its container's units; showing it runs the deferred
 * control-making callback once, before it becomes visible.
 */
#include "Frame.h"

#include <utility>

namespace kestrov {

Frame::Frame(IContainer& container, const QString& name, const QRectF& design)
    : QWidget(&container.ClientWidget()) {
    setObjectName(name);
    setGeometry(container.WidgetRect(design));
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
    setAutoFillBackground(true);
}

void Frame::SetVisible(bool visible) {
    if (visible) {
        MakeControls();
    }
    setVisible(visible);
}

void Frame::MakeControls() {
    if (makeControls_) {
        // The callback is cleared before it runs, so a call made from within it finds nothing left
        // to do.
        std::exchange(makeControls_, nullptr)();
    }
}

} // namespace kestrov
