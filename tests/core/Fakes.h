/*
 * Test doubles for the tick counter, keyboard, random source and GUID source that the game reads.
 * Each keeps its state in public fields, which a test sets before driving the game and reads
 * afterwards, so every outside input is under the test's control.
 */
#pragma once

#include "IGuidSource.h"
#include "IKeyboard.h"
#include "ITickCounter.h"
#include "Random.h"

#include <deque>
#include <initializer_list>
#include <set>
#include <stdexcept>

namespace kestrov::testing {

class FakeTickCounter : public ITickCounter {
public:
    // Returns now unchanged, so time passes only when a test advances it.
    std::uint32_t GetTickCount() override { return now; }
    std::uint32_t now = 1000;
};

class FakeKeyboard : public IKeyboard {
public:
    // On failure every byte is set to 0xFF and false is returned. Otherwise only the slots of keys
    // in down get KeyDownBit, and all other slots keep what the caller passed in.
    bool GetKeyboardState(KeyState& keys) override {
        if (fails) {
            keys.fill(0xFF);
            return false;
        }
        for (int key : down) {
            keys[key] = KeyDownBit;
        }
        return true;
    }
    std::set<int> down;
    bool fails = false;
};

// Hands out the draws it is given, in order; once they run out it repeats
// the fallback draw.
class ScriptedRandom : public IRandom {
public:
    double Rnd() override {
        if (draws.empty()) {
            return fallback;
        }
        const double next = draws.front();
        draws.pop_front();
        return next;
    }
    // Counts reseeds only; the scripted draws are left untouched.
    void Randomize() override { ++reseeds; }

    void Queue(std::initializer_list<double> values) { draws.insert(draws.end(), values); }

    std::deque<double> draws;
    double fallback = 0.0;
    int reseeds = 0;
};

class FakeGuidSource : public IGuidSource {
public:
    std::int32_t CoCreateGuid(GuidRecord& out) override {
        out = record;
        // Data1 is bumped after the copy, so each call hands out a different record, starting with
        // the initial one.
        ++record.Data1;
        return code;
    }
    GuidRecord record{0x1234ABCD, 0x00EF, 0x4A01, {0x80, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07}};
    std::int32_t code = 0;
};

} // namespace kestrov::testing
