/*
 * Places a picture as a child widget in its container's units and paints it at its top-left at the
 * widget's device pixel ratio. Moving it converts container units to widget pixels on one axis and
 * keeps the other.
 */
#include "ImageControl.h"

#include "ui/drawing/Pictures.h"

#include <QPainter>

namespace kestrov {

ImageControl::ImageControl(IContainer& container, const QString& name, const QRectF& design,
                           const QString& picturePath)
    : QWidget(&container.ClientWidget()), container_(container), picturePath_(picturePath) {
    setObjectName(name);
    setGeometry(container.WidgetRect(design));
    picture_ = Pictures::Load(picturePath_, devicePixelRatioF());
}

void ImageControl::SetLeft(float left) {
    move(container_.WidgetX(left), y());
}

void ImageControl::SetTop(float top) {
    move(x(), container_.WidgetY(top));
}

const QPixmap& ImageControl::PictureAt(qreal ratio) {
    // The ratios are compared exactly. A change such as 1 to 2 reloads the picture from its path
    // rather than scaling the cached pixmap.
    if (picture_.devicePixelRatio() != ratio) {
        picture_ = Pictures::Load(picturePath_, ratio);
    }
    return picture_;
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture());
}

} // namespace kestrov
