#include "ImageControl.h"

#include "ui/drawing/Pictures.h"

#include <QPainter>

namespace kestrov {

ImageControl::ImageControl(IContainer& container, const QString& name, const QRectF& design,
                           const QString& picturePath)
    : QWidget(&container.ClientWidget()), container_(container) {
    setObjectName(name);
    setGeometry(container.WidgetRect(design));
    picture_ = Pictures::Load(picturePath, devicePixelRatioF());
}

void ImageControl::SetLeft(float left) {
    move(container_.WidgetX(left), y());
}

void ImageControl::SetTop(float top) {
    move(x(), container_.WidgetY(top));
}

void ImageControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace kestrov
