#pragma once

#include <cstdint>
#include <functional>

namespace kestrov {

// The game's source of chance: Rnd is uniform in [0, 1); Randomize
// reseeds from the clock.
class IRandom {
public:
    virtual ~IRandom() = default;
    virtual double Rnd() = 0;
    virtual void Randomize() = 0;
};

// Randomize mixes the clock reading into the running state instead of
// restarting from it, so reseeds within one clock tick still give new numbers.
class ClockSeededRandom : public IRandom {
public:
    using Clock = std::function<std::uint64_t()>;

    ClockSeededRandom();
    explicit ClockSeededRandom(Clock clock);

    double Rnd() override;
    void Randomize() override;

private:
    std::uint64_t Next();

    Clock clock_;
    std::uint64_t state_;
};

} // namespace kestrov
