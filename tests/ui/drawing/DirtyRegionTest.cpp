/*
 * Checks that a DirtyRegion built from rectangles yields a region that covers every added
 * rectangle inside the client area. The region must also stay within the client area and within
 * the horizontal bands each rectangle touches. ExpectCoversOnlyTheirBands holds these checks, and
 * the tests feed it random dots, hand-picked overlaps and edge cases, and check emptiness.
 */
#include "ui/drawing/DirtyRegion.h"

#include "tests/ui/support/QtPrinters.h"
#include "tests/ui/support/UiTestMain.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace kestrov::testing {
namespace {

const QRect Client(2, 2, 596, 496);

// The rows of the bands a rectangle touches, as wide as the rectangle.
QRect InBands(const QRect& area) {
    // Uses floor rather than truncation so negative rows round down: with band height h, y = -1
    // falls in the band starting at -h rather than in the one at 0.
    const auto bandTop = [](int y) {
        return static_cast<int>(std::floor(y / double(DirtyRegion::BandHeight))) *
               DirtyRegion::BandHeight;
    };
    return QRect(QPoint(area.left(), bandTop(area.top())),
                 QPoint(area.right(), bandTop(area.bottom()) + DirtyRegion::BandHeight - 1));
}

void ExpectCoversOnlyTheirBands(const std::vector<QRect>& areas) {
    DirtyRegion dirty;
    QRegion allowed;
    for (const QRect& area : areas) {
        dirty.Add(area);
        allowed += InBands(area);
    }
    const QRegion region = dirty.Region(Client);
    for (const QRect& area : areas) {
        // Each added area must be covered exactly where it meets the client area.
        EXPECT_EQ(region.intersected(area), QRegion(area.intersected(Client))) << area;
    }
    EXPECT_TRUE((region - allowed).isEmpty());
    EXPECT_TRUE((region - Client).isEmpty());
}

TEST(DirtyRegion, CoversEachDotOfAFrameAndNoMoreThanTheBandsTheyTouch) {
    // The fixed seed gives the same 108 dots on each run, and their ranges let dots hang past
    // every edge of the client area.
    std::mt19937 draw(7);
    std::uniform_int_distribution<int> x(-8, 600), y(-8, 500);
    std::vector<QRect> dots;
    for (int i = 0; i < 108; ++i) {
        dots.emplace_back(x(draw), y(draw), 10, 10);
    }
    ExpectCoversOnlyTheirBands(dots);
}

TEST(DirtyRegion, JoinsOverlappingAndTouchingRectanglesAndClipsToTheBounds) {
    const std::vector<std::vector<QRect>> cases = {
        {QRect(10, 10, 20, 3), QRect(25, 12, 20, 3), QRect(45, 10, 5, 5)},
        {QRect(0, 0, 600, 500)},
        {QRect(-20, -20, 30, 30), QRect(590, 490, 30, 30)},
        {QRect(100, 7, 1, 1), QRect(100, 8, 1, 1), QRect(100, 15, 1, 2)},
    };
    for (const std::vector<QRect>& areas : cases) {
        ExpectCoversOnlyTheirBands(areas);
    }
}

TEST(DirtyRegion, IsEmptyUntilSomethingIsAddedAndAfterAClear) {
    DirtyRegion dirty;
    EXPECT_TRUE(dirty.IsEmpty());
    // An empty rectangle adds nothing.
    dirty.Add(QRect());
    EXPECT_TRUE(dirty.IsEmpty());
    dirty.Add(QRect(5, 5, 4, 4));
    EXPECT_FALSE(dirty.IsEmpty());
    dirty.Clear();
    EXPECT_TRUE(dirty.IsEmpty());
    EXPECT_TRUE(dirty.Region(Client).isEmpty());
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
