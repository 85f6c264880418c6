#pragma once

#include "ui/drawing/UnitScale.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace kestrov {

// What a control needs of the window, frame or picture box that holds it:
// the widget to live in, where its client area starts inside that widget,
// and the units in which the control's position is given.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual QWidget& ClientWidget() = 0;
    virtual QPoint ClientOrigin() const = 0;
    virtual UnitScale ClientScale() const = 0;

    // Where a position in the container's units lies in the client widget.
    int WidgetX(double left) const {
        return ClientOrigin().x() + qRound(ClientScale().ToPixelX(left));
    }
    int WidgetY(double top) const {
        return ClientOrigin().y() + qRound(ClientScale().ToPixelY(top));
    }

    QRect WidgetRect(const QRectF& units) const {
        const UnitScale scale = ClientScale();
        return QRect(WidgetX(units.left()), WidgetY(units.top()),
                     qRound(scale.WidthToPixels(units.width())),
                     qRound(scale.HeightToPixels(units.height())));
    }
};

} // namespace kestrov
