#pragma once

#include <QSize>

namespace kestrov {

// A container's coordinate system: the corners (x1, y1) and (x2, y2) in user
// units cover a client area of the given size in logical pixels. Either axis
// may run backwards, as the field's y axis does.
class UnitScale {
public:
    UnitScale(double x1, double y1, double x2, double y2, QSize pixels);

    // Twips, 15 to a pixel, from the client area's top-left corner.
    static UnitScale Twips(QSize pixels);

    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double ToUnitsX(double pixelX) const;
    double ToUnitsY(double pixelY) const;

    // Lengths ignore the direction of the axis.
    double WidthToPixels(double width) const;
    double HeightToPixels(double height) const;
    double PixelsToWidth(double pixels) const;
    double PixelsToHeight(double pixels) const;

    double ScaleWidth() const { return x2_ - x1_; }
    double ScaleHeight() const { return y2_ - y1_; }

private:
    double x1_;
    double y1_;
    double x2_;
    double y2_;
    QSize pixels_;
};

} // namespace kestrov
