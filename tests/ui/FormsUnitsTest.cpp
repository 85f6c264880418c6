/*
 * Checks two pieces of form plumbing: the mapping between a field's own units and client-area
 * pixels, and the tracker that turns Qt key events into a virtual-key state table. The UnitScale
 * tests trace fixed points in both directions and read back the extents and lengths. The
 * KeyboardTracker tests feed presses and releases through Feed and read the arrows back through
 * Arrows, which also fails if any other key in the table is set.
 */
#include "KeyboardTracker.h"
#include "UiTestMain.h"
#include "UnitScale.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace kestrov::testing {
namespace {

// The field: 600 x 500 units, y up, over the 596 x 496 client area.
const UnitScale Field(-300, 250, 300, -250, QSize(596, 496));

struct MappingCase {
    QPointF units;
    QPointF pixels;
};

// Each case follows pixel x = (x + 300) * 596 / 600 and pixel y = (250 - y) * 496 / 500. For (-16,
// 16) that gives 284 * 596 / 600, about 282.1, and 234 * 496 / 500, about 232.1. The reverse maps
// use a tolerance because dividing back need not give the exact same double.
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
    // Negative because the top edge, 250, lies above the bottom edge, -250.
    EXPECT_DOUBLE_EQ(Field.ScaleHeight(), -500);
    EXPECT_DOUBLE_EQ(Field.WidthToPixels(32), 32 * 596.0 / 600);
    EXPECT_DOUBLE_EQ(Field.HeightToPixels(32), 32 * 496.0 / 500);
}

TEST(UnitScale, MeasuresTwipsFifteenToAPixelFromTheTopLeft) {
    // Twips run 15 to a pixel from the top-left: 615 pixels give 9225 twips, and -12000 twips lie
    // 800 pixels left of the client edge.
    const UnitScale twips = UnitScale::Twips(QSize(615, 516));
    EXPECT_DOUBLE_EQ(twips.ScaleWidth(), 9225);
    EXPECT_DOUBLE_EQ(twips.ScaleHeight(), 7740);
    EXPECT_DOUBLE_EQ(twips.ToPixelX(-12000), -800);
    EXPECT_DOUBLE_EQ(twips.ToPixelY(120), 8);
    EXPECT_DOUBLE_EQ(twips.PixelsToWidth(600), 9000);
    EXPECT_DOUBLE_EQ(twips.HeightToPixels(7500), 500);
}

struct KeyCase {
    QEvent::Type type;
    int key;
    bool autoRepeat;
};

std::array<bool, 4> Arrows(KeyboardTracker& keyboard) {
    KeyState keys;
    // Prefilled with 0xFF so that any entry GetKeyboardState leaves unwritten stays nonzero and
    // fails the all-zero check below.
    keys.fill(0xFF);
    EXPECT_TRUE(keyboard.GetKeyboardState(keys));
    std::array<bool, 4> down{};
    for (int arrow = 0; arrow < 4; ++arrow) {
        // The four virtual keys from VK_LEFT run left, up, right, down, as the expectations below
        // show. Each is cleared after reading, so only the other keys remain for the zero check.
        down[arrow] = (keys[VK_LEFT + arrow] & KeyDownBit) != 0;
        keys[VK_LEFT + arrow] = 0;
    }
    EXPECT_TRUE(std::all_of(keys.begin(), keys.end(), [](std::uint8_t key) { return key == 0; }));
    return down;
}

void Feed(KeyboardTracker& keyboard, std::initializer_list<KeyCase> events) {
    for (const KeyCase& e : events) {
        keyboard.Track(QKeyEvent(e.type, e.key, Qt::NoModifier, QString(), e.autoRepeat));
    }
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
using Down = std::array<bool, 4>;

TEST(KeyboardTracker, ReportsTheArrowsPressedAndNotReleasedAsVirtualKeys) {
    KeyboardTracker keyboard;
    EXPECT_EQ(Arrows(keyboard), (Down{false, false, false, false}));
    Feed(keyboard, {{Press, Qt::Key_Left, false}, {Press, Qt::Key_Down, false}});
    EXPECT_EQ(Arrows(keyboard), (Down{true, false, false, true}));
    Feed(keyboard, {{Release, Qt::Key_Left, false}, {Press, Qt::Key_Up, false}});
    EXPECT_EQ(Arrows(keyboard), (Down{false, true, false, true}));
    Feed(keyboard, {{Press, Qt::Key_Right, false}});
    keyboard.Clear();
    EXPECT_EQ(Arrows(keyboard), (Down{false, false, false, false}));
}

TEST(KeyboardTracker, IgnoresAutoRepeatAndClaimsOnlyTheArrows) {
    KeyboardTracker keyboard;
    // Only the first, non-repeating press counts. The auto-repeated release and press of Right,
    // and the auto-repeated Up, change nothing.
    Feed(keyboard, {{Press, Qt::Key_Right, false},
                    {Release, Qt::Key_Right, true},
                    {Press, Qt::Key_Right, true},
                    {Press, Qt::Key_Up, true}});
    EXPECT_EQ(Arrows(keyboard), (Down{false, false, true, false}));
    // Track's result says whether it claimed the key: the arrows are claimed, but Return and
    // PageUp are not.
    EXPECT_TRUE(keyboard.Track(QKeyEvent(Press, Qt::Key_Left, Qt::NoModifier)));
    EXPECT_FALSE(keyboard.Track(QKeyEvent(Press, Qt::Key_Return, Qt::NoModifier)));
    EXPECT_FALSE(keyboard.Track(QKeyEvent(Press, Qt::Key_PageUp, Qt::NoModifier)));
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
