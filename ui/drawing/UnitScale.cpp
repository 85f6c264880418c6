/*
 * Maps between a container's user units and its client pixels by linear interpolation between the
 * corners (x1,y1) and (x2,y2). Positions keep the axis direction, while lengths use the absolute
 * span.
 */
#include "UnitScale.h"

#include <cmath>

namespace kestrov {

namespace {

constexpr int TwipsPerPixel = 15;

} // namespace

UnitScale::UnitScale(double x1, double y1, double x2, double y2, QSize pixels)
    : x1_(x1), y1_(y1), x2_(x2), y2_(y2), pixels_(pixels) {}

UnitScale UnitScale::Twips(QSize pixels) {
    // A 100 by 50 pixel area spans 0 to 1500 by 0 to 750 twips.
    return UnitScale(0, 0, pixels.width() * TwipsPerPixel, pixels.height() * TwipsPerPixel, pixels);
}

double UnitScale::ToPixelX(double x) const {
    // With x1 = 0, x2 = 1500 and 100 pixels, x = 750 maps to 50. When x1 > x2 the divisor is
    // negative, which flips the direction; a zero span gives an infinite or NaN result.
    return (x - x1_) * pixels_.width() / (x2_ - x1_);
}

double UnitScale::ToPixelY(double y) const {
    return (y - y1_) * pixels_.height() / (y2_ - y1_);
}

double UnitScale::ToUnitsX(double pixelX) const {
    // The inverse of ToPixelX: pixel 50 over that span gives 750.
    return x1_ + pixelX * (x2_ - x1_) / pixels_.width();
}

double UnitScale::ToUnitsY(double pixelY) const {
    return y1_ + pixelY * (y2_ - y1_) / pixels_.height();
}

double UnitScale::WidthToPixels(double width) const {
    // The absolute span keeps lengths positive on a backward axis: y from 1000 down to 0 over 200
    // pixels makes 500 units 100 pixels.
    return width * pixels_.width() / std::abs(x2_ - x1_);
}

double UnitScale::HeightToPixels(double height) const {
    return height * pixels_.height() / std::abs(y2_ - y1_);
}

double UnitScale::PixelsToWidth(double pixels) const {
    // A zero-width client area gives an infinite or NaN result.
    return pixels * std::abs(x2_ - x1_) / pixels_.width();
}

double UnitScale::PixelsToHeight(double pixels) const {
    return pixels * std::abs(y2_ - y1_) / pixels_.height();
}

} // namespace kestrov
