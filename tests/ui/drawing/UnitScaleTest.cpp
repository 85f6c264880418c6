/*
 * Checks the two coordinate mappings used for drawing. The first maps the field's 600 by 500 unit
 * box, with y upwards, onto the 596 by 496 client area. The second measures twips at 15 to a
 * pixel. Fixed points are traced both ways, and extents and length conversions are read back.
 */
#include "ui/drawing/UnitScale.h"

#include "tests/ui/support/UiTestMain.h"

#include <gtest/gtest.h>

namespace kestrov::testing {
namespace {

// The field: 600 x 500 units, y up, over the 596 x 496 client area.
const UnitScale Field(-300, 250, 300, -250, QSize(596, 496));

struct MappingCase {
    QPointF units;
    QPointF pixels;
};

// Field x maps as (x + 300) * 596 / 600 and y as (250 - y) * 496 / 500, so (268, -218) lands at
// 568 * 596 / 600 and 468 * 496 / 500.
TEST(UnitScale, MapsFieldUnitsOntoTheClientAreaWithYGrowingUpwards) {
    const MappingCase cases[] = {
        {{-300, 250}, {0, 0}},
        {{300, -250}, {596, 496}},
        {{0, 0}, {298, 248}},
        {{-16, 16}, {284 * 596.0 / 600, 234 * 496.0 / 500}},
        {{268, -218}, {568 * 596.0 / 600, 468 * 496.0 / 500}},
    };
    for (const MappingCase& c : cases) {
        EXPECT_DOUBLE_EQ(Field.ToPixelX(c.units.x()), c.pixels.x()) << c.units.x();
        EXPECT_DOUBLE_EQ(Field.ToPixelY(c.units.y()), c.pixels.y()) << c.units.y();
        EXPECT_NEAR(Field.ToUnitsX(c.pixels.x()), c.units.x(), 1e-9);
        EXPECT_NEAR(Field.ToUnitsY(c.pixels.y()), c.units.y(), 1e-9);
    }
    EXPECT_DOUBLE_EQ(Field.ScaleWidth(), 600);
    EXPECT_DOUBLE_EQ(Field.ScaleHeight(), -500);
    EXPECT_DOUBLE_EQ(Field.WidthToPixels(32), 32 * 596.0 / 600);
    EXPECT_DOUBLE_EQ(Field.HeightToPixels(32), 32 * 496.0 / 500);
}

TEST(UnitScale, MeasuresTwipsFifteenToAPixelFromTheTopLeft) {
    const UnitScale twips = UnitScale::Twips(QSize(615, 516));
    // 615 * 15 = 9225 and 516 * 15 = 7740. Unlike the field's, the twip height is positive because
    // y grows downwards.
    EXPECT_DOUBLE_EQ(twips.ScaleWidth(), 9225);
    EXPECT_DOUBLE_EQ(twips.ScaleHeight(), 7740);
    EXPECT_DOUBLE_EQ(twips.ToPixelX(-12000), -800);
    EXPECT_DOUBLE_EQ(twips.ToPixelY(120), 8);
    EXPECT_DOUBLE_EQ(twips.PixelsToWidth(600), 9000);
    EXPECT_DOUBLE_EQ(twips.HeightToPixels(7500), 500);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
