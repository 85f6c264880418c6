/*
 * Checks ClockSeededRandom using clocks the test controls. Draws stay in [0, 1), and reseeds under
 * one unchanged reading still give new numbers. Equal readings repeat a sequence, different
 * readings change it, and reseeded draws spread evenly. SpawnDraws reproduces one meteorite's
 * pattern of one Randomize followed by four Rnd calls.
 */
#include "core/runtime/Random.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace kestrov {
namespace {

// Returns the same reading on every call.
ClockSeededRandom::Clock FrozenAt(std::uint64_t reading) {
    return [reading] { return reading; };
}

// Draws as a meteorite does: reseed, then four numbers.
std::array<double, 4> SpawnDraws(IRandom& random) {
    random.Randomize();
    return {random.Rnd(), random.Rnd(), random.Rnd(), random.Rnd()};
}

TEST(ClockSeededRandom, DrawsOnlyFromZeroUpToButExcludingOne) {
    // Zero, one, the top bit alone and all bits set cover the extremes of a 64-bit reading.
    const std::uint64_t readings[] = {0, 1, 0x8000000000000000ULL, ~std::uint64_t{0}};
    for (const auto reading : readings) {
        ClockSeededRandom random(FrozenAt(reading));
        for (int i = 0; i < 20000; ++i) {
            // Reseeding every fifth draw checks both freshly reseeded draws and continued ones.
            if (i % 5 == 0) {
                random.Randomize();
            }
            const double r = random.Rnd();
            ASSERT_GE(r, 0.0) << "clock " << reading << ", draw " << i;
            ASSERT_LT(r, 1.0) << "clock " << reading << ", draw " << i;
        }
    }
    // The default-built generator reads the system clock.
    ClockSeededRandom fromTheSystemClock;
    for (int i = 0; i < 1000; ++i) {
        fromTheSystemClock.Randomize();
        const double r = fromTheSystemClock.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(ClockSeededRandom, GivesNewNumbersAfterEveryReseedWithinOneClockReading) {
    ClockSeededRandom random(FrozenAt(1234567));
    std::set<std::array<double, 4>> meteorites;
    std::set<double> firstDraws;
    // Fifty-four reseeds under one frozen reading must give 54 distinct quadruples and 54 distinct
    // first draws.
    for (int slot = 0; slot < 54; ++slot) {
        const auto draws = SpawnDraws(random);
        meteorites.insert(draws);
        firstDraws.insert(draws[0]);
    }
    EXPECT_EQ(meteorites.size(), 54u);
    EXPECT_EQ(firstDraws.size(), 54u);
}

TEST(ClockSeededRandom, RepeatsItsSequenceForTheSameClockReadings) {
    // Both generators are built from the same clock, which starts at 1000 and adds 7 per reading;
    // every slot must draw alike.
    const auto steppingClock = [reading = std::uint64_t{1000}]() mutable { return reading += 7; };
    ClockSeededRandom first(steppingClock);
    ClockSeededRandom second(steppingClock);
    for (int slot = 0; slot < 100; ++slot) {
        ASSERT_EQ(SpawnDraws(first), SpawnDraws(second)) << "meteorite " << slot;
    }
}

TEST(ClockSeededRandom, FoldsTheClockReadingIntoTheSequence) {
    ClockSeededRandom early(FrozenAt(1));
    ClockSeededRandom late(FrozenAt(2));
    EXPECT_NE(early.Rnd(), late.Rnd());

    std::uint64_t readingA = 500;
    std::uint64_t readingB = 500;
    ClockSeededRandom a([&] { return readingA; });
    ClockSeededRandom b([&] { return readingB; });
    // ASSERT, since the later inequality only means something if the generators begin equal.
    ASSERT_EQ(a.Rnd(), b.Rnd());
    // Only B's reading moves, so the next reseed is the sole source of the difference.
    readingB = 501;
    a.Randomize();
    b.Randomize();
    EXPECT_NE(a.Rnd(), b.Rnd());
}

TEST(ClockSeededRandom, SpreadsReseededDrawsEvenlyOverTheUnitInterval) {
    ClockSeededRandom random(FrozenAt(987654321));
    constexpr int Meteorites = 25000;
    std::array<int, 10> tenths{};
    double sum = 0.0;
    for (int slot = 0; slot < Meteorites; ++slot) {
        for (const double r : SpawnDraws(random)) {
            sum += r;
            // r < 1 keeps r * 10 below 10, so the index stays within 0 to 9.
            ++tenths[static_cast<int>(r * 10)];
        }
    }
    constexpr int Draws = Meteorites * 4;
    EXPECT_NEAR(sum / Draws, 0.5, 0.01);
    for (int tenth = 0; tenth < 10; ++tenth) {
        // Draws is 100000, so each tenth must fall between 9000 and 11000.
        EXPECT_GT(tenths[tenth], Draws / 10 * 9 / 10) << "tenth " << tenth;
        EXPECT_LT(tenths[tenth], Draws / 10 * 11 / 10) << "tenth " << tenth;
    }
}

} // namespace
} // namespace kestrov
