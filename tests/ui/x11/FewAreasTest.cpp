/*
 * Tests FewAreas::Cover, which turns a list of areas into at most a given number of rectangles.
 * The first test checks random moved dots, spread grids and an empty list against the cap and for
 * full coverage. The second fixes the exact rectangles for small cases where a join is or is not
 * worth a request.
 */
#include "ui/x11/FewAreas.h"

#include "tests/ui/support/QtPrinters.h"
#include "tests/ui/support/UiTestMain.h"

#include <QRegion>
#include <gtest/gtest.h>
#include <random>

namespace kestrov::testing {
namespace {

// A request's cost counted in pixels, 1024. Two areas are joined when this is more than the pixels
// the join adds: the 10-pixel gap below adds 100, so it is joined at 1024 and kept apart at 50.
constexpr int RequestCost = 32 * 32;

// A frame's dots: each erased where it was and drawn a few pixels on.
std::vector<QRect> MovedDots(int count, unsigned seed) {
    std::mt19937 draw(seed);
    // The start ranges keep each dot's first place inside a 596 x 496 field, and each dot gives
    // two areas, so 54 dots give 108.
    std::uniform_int_distribution<int> x(0, 586), y(0, 486), step(-3, 3);
    std::vector<QRect> dots;
    for (int i = 0; i < count; ++i) {
        const QRect was(x(draw), y(draw), 9, 9);
        dots.push_back(was);
        dots.push_back(was.translated(step(draw), step(draw)));
    }
    return dots;
}

// Dots of 9 x 9, spacing pixels from corner to corner; spacing 50 leaves 41-pixel gaps.
std::vector<QRect> Grid(int columns, int rows, int spacing) {
    std::vector<QRect> dots;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            dots.emplace_back(column * spacing, row * spacing, 9, 9);
        }
    }
    return dots;
}

TEST(FewAreas, CoverEveryPixelOfTheAreasInNoMoreRectanglesThanAllowed) {
    struct Case {
        const char* name;
        std::vector<QRect> areas;
        int maxCount;
    };
    const std::vector<Case> cases = {
        {"a frame of 54 moved dots", MovedDots(54, 7), 8},
        {"another frame", MovedDots(54, 11), 8},
        {"dots too far apart to join", Grid(10, 10, 50), 8},
        {"as many dots as allowed", Grid(4, 2, 100), 8},
        {"one rectangle allowed", MovedDots(20, 3), 1},
        {"nothing", {}, 8},
    };
    // Coverage is checked by subtracting the union of the result from each area, so overlap or
    // spare pixels still pass.
    for (const Case& c : cases) {
        const std::vector<QRect> rects = FewAreas::Cover(c.areas, RequestCost, c.maxCount);
        EXPECT_LE(rects.size(), static_cast<std::size_t>(c.maxCount)) << c.name;
        QRegion covered;
        for (const QRect& rect : rects) {
            covered += rect;
        }
        for (const QRect& area : c.areas) {
            EXPECT_TRUE((QRegion(area) - covered).isEmpty()) << c.name << " " << area;
        }
    }
}

TEST(FewAreas, JoinAreasWhereARequestCostsMoreThanThePixelsTheJoinAdds) {
    struct Case {
        const char* name;
        std::vector<QRect> areas;
        int requestCost;
        std::vector<QRect> expected;
    };
    // The moved dot's squares overlap in 7 x 8 pixels and cover 106, their 11 x 10 box 110, so the
    // join adds 4. The far-apart pair comes back with the corner dot first, and the empty QRect is
    // dropped.
    const std::vector<Case> cases = {
        {"a dot erased and drawn 2 pixels on",
         {QRect(10, 10, 9, 9), QRect(12, 11, 9, 9)},
         RequestCost,
         {QRect(10, 10, 11, 10)}},
        {"dots 10 pixels apart",
         {QRect(0, 0, 10, 10), QRect(20, 0, 10, 10)},
         RequestCost,
         {QRect(0, 0, 30, 10)}},
        {"the same when a request costs less than the gap",
         {QRect(0, 0, 10, 10), QRect(20, 0, 10, 10)},
         50,
         {QRect(0, 0, 10, 10), QRect(20, 0, 10, 10)}},
        {"dots across the field",
         {QRect(500, 400, 10, 10), QRect(0, 0, 10, 10)},
         RequestCost,
         {QRect(0, 0, 10, 10), QRect(500, 400, 10, 10)}},
        {"an empty area", {QRect(), QRect(5, 5, 2, 2)}, RequestCost, {QRect(5, 5, 2, 2)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FewAreas::Cover(c.areas, c.requestCost, 8), c.expected) << c.name;
    }
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
