/*
 * Builds the RapidCheck generators for a run. A start has any seed and a clock reading near 0,
 * near 2^31 or near the 32-bit wrap. A sequence is made of weighted steps whose values come from
 * small per-action ranges.
 */
#include "StepGenerators.h"

#include "core/IKeyboard.h"

namespace kestrov::testing {

namespace {

constexpr std::int64_t TwoTo31 = std::int64_t{1} << 31;
constexpr std::int64_t TwoTo32 = std::int64_t{1} << 32;
// Multiplies RapidCheck's size for sequences by 30, so they run long enough for several games.
constexpr double StepsPerSize = 30;

rc::Gen<Step> Plain(Action action) {
    return rc::gen::just(Step{action, 0});
}

rc::Gen<Step> With(Action action, rc::Gen<std::int64_t> values) {
    return rc::gen::map(values, [action](std::int64_t value) { return Step{action, value}; });
}

rc::Gen<std::int64_t> Between(std::int64_t first, std::int64_t last) {
    // inRange excludes its upper bound, so last + 1 makes the range inclusive: Between(0, 255)
    // draws from inRange(0, 256).
    return rc::gen::inRange<std::int64_t>(first, last + 1);
}

// Character codes other than Enter, among them Ctrl+Enter's 10.
rc::Gen<std::int64_t> OtherKeyCodes() {
    // 13 is left out because Enter is a step of its own.
    return rc::gen::suchThat(Between(0, 255), [](std::int64_t code) { return code != 13; });
}

// The four arrows, and a few keys that steer nothing.
rc::Gen<std::int64_t> HeldKeys() {
    return rc::gen::element<std::int64_t>(VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, 13, 16, 32, 65);
}

rc::Gen<std::int64_t> ClockGaps() {
    // Four draws in five are gaps of at most a second; the rest reach 100 seconds.
    return rc::gen::weightedOneOf<std::int64_t>({{4, Between(1, 1000)}, {1, Between(1, 100000)}});
}

rc::Gen<std::int64_t> NearBoundary() {
    // Subtracts 1 to 3000 from 2^31 or 2^32. Cast to 32 bits, the wrap case gives readings from
    // 4294964296 to 4294967295.
    return rc::gen::map(rc::gen::pair(rc::gen::element(TwoTo31, TwoTo32), Between(1, 3000)),
                        [](std::pair<std::int64_t, std::int64_t> p) { return p.first - p.second; });
}

rc::Gen<Step> AnyStep() {
    using A = Action;
    return rc::gen::weightedOneOf<Step>({
        {6, Plain(A::Enter)},
        {1, With(A::OtherKey, OtherKeyCodes())},
        {1, Plain(A::StartGame)},
        {3, Plain(A::PauseContinue)},
        {1, Plain(A::PlayerAway)},
        {1, Plain(A::Help)},
        {1, Plain(A::CloseHelp)},
        {1, Plain(A::About)},
        {2, Plain(A::CloseAbout)},
        {3, With(A::HoldKey, HeldKeys())},
        {2, With(A::ReleaseKey, HeldKeys())},
        {4, Plain(A::SteerIntoTraffic)},
        {8, With(A::SteeringTicks, Between(1, 10))},
        {8, With(A::FrameTicks, Between(1, 10))},
        {4, With(A::Cruise, Between(1, 40))},
        {2, With(A::AdvanceClock, ClockGaps())},
        {1, With(A::JumpClockTo, NearBoundary())},
    });
}

} // namespace

rc::Gen<std::vector<Step>> GameSequences() {
    return rc::gen::scale(StepsPerSize, rc::gen::container<std::vector<Step>>(AnyStep()));
}

rc::Gen<RunStart> RunStarts() {
    return rc::gen::apply(
        [](std::uint64_t seed, std::int64_t clock) {
            // The cast keeps the value, since neither generator exceeds 2^32 - 1.
            return RunStart{seed, static_cast<std::uint32_t>(clock)};
        },
        rc::gen::arbitrary<std::uint64_t>(), rc::gen::oneOf(Between(0, 5000), NearBoundary()));
}

} // namespace kestrov::testing
