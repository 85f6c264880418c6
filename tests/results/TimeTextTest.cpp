/*
 * Checks that ResultTimeText shows milliseconds as two-digit seconds with three decimals. Minutes
 * are added from 60000 ms on and may grow past two digits, e.g. 2147483647 ms is 35791 min 23.647
 * s.
 */
#include "results/TimeText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace kestrov {
namespace {

TEST(ResultTimeText, ShowsMinutesOnlyFromOneMinuteOn) {
    const struct {
        std::int32_t playMs;
        std::string text;
    } cases[] = {
        {0, "时间:00.000秒"},
        {7, "时间:00.007秒"},
        {1000, "时间:01.000秒"},
        {4999, "时间:04.999秒"},
        {59999, "时间:59.999秒"},
        {60000, "时间:01分00.000秒"},
        {65432, "时间:01分05.432秒"},
        {3599999, "时间:59分59.999秒"},
        {3600000, "时间:60分00.000秒"},
        {5999999, "时间:99分59.999秒"},
        {6000000, "时间:100分00.000秒"},
        {std::numeric_limits<std::int32_t>::max(), "时间:35791分23.647秒"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultTimeText(c.playMs), c.text) << c.playMs << " ms";
    }
}

} // namespace
} // namespace kestrov
