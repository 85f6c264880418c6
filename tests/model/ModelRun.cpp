/*
 * Drives one generated run: each step goes to the real game's handlers and to the model, and Check
 * compares them after every step and every fired tick. Time steps move the model's clock first and
 * copy its reading into the fake tick counter, so the game reads the time the model assumes. Frame
 * ticks also snapshot the field before and after, to check the hit, the dots and each meteorite's
 * move.
 */
#include "ModelRun.h"

#include "Agreement.h"
#include "FieldSnapshot.h"
#include "TrafficPilot.h"
#include "results/TimeText.h"

#include <rapidcheck.h>

namespace kestrov::testing {

namespace {

constexpr int SteeringTicksPerFrame = 6;

} // namespace

ModelRun::ModelRun(const RunStart& start) : rig_(start.seed, start.clock), model_(start.clock) {
    rig_.game.Start();
    model_.StartUp();
    // The title state is checked before any step is played.
    Check();
}

void ModelRun::Play(const Step& step) {
    try {
        Take(step);
    } catch (const RuntimeError& error) {
        // Turning the game's run-time error into a property failure lets RapidCheck report and
        // shrink the sequence that raised it.
        RC_FAIL("run-time error " + std::to_string(error.Number()) + ": " + error.what());
    }
    Check();
}

void ModelRun::Take(const Step& step) {
    switch (step.action) {
    case Action::Enter:
    case Action::OtherKey:
    case Action::StartGame:
    case Action::PauseContinue:
    case Action::PlayerAway:
    case Action::Help:
    case Action::About:
        // The modal about window keeps keys and menus from the main window.
        if (!model_.AboutOpen()) {
            Input(step);
        }
        break;
    // Help pauses through OpenHelp but, unlike about, blocks no input, so closing it changes
    // nothing the model tracks.
    case Action::CloseHelp:
        break;
    case Action::CloseAbout:
        // Only the model's flag is cleared, which lets later input steps reach the game again.
        model_.CloseAbout();
        break;
    case Action::HoldKey:
    case Action::ReleaseKey:
    case Action::SteerIntoTraffic:
        Keys(step);
        break;
    case Action::SteeringTicks:
    case Action::FrameTicks:
    case Action::Cruise:
    case Action::AdvanceClock:
    case Action::JumpClockTo:
        Time(step);
        break;
    }
}

void ModelRun::Input(const Step& step) {
    if (step.action == Action::Enter) {
        rig_.events.OnKeyPress(13);
        model_.Enter();
    } else if (step.action == Action::OtherKey) {
        rig_.events.OnKeyPress(static_cast<std::int16_t>(step.value));
    } else if (step.action == Action::StartGame) {
        rig_.events.OnNewGame();
        model_.StartGame();
    } else if (step.action == Action::PauseContinue) {
        // Sent even while the item is disabled: the handler itself must
        // ignore it outside a game.
        rig_.events.OnPauseContinue();
        model_.TogglePause();
    } else if (step.action == Action::PlayerAway) {
        rig_.events.OnPlayerAway();
        model_.GoAway();
    } else {
        HelpOrAbout(step);
    }
}

// The keyboard's state as the steering tick reads it.
void ModelRun::Keys(const Step& step) {
    const int key = static_cast<int>(step.value);
    if (step.action == Action::HoldKey) {
        rig_.keys.down.insert(key);
        model_.Hold(key);
    } else if (step.action == Action::ReleaseKey) {
        rig_.keys.down.erase(key);
        model_.Release(key);
    } else if (model_.GameStarted()) {
        rig_.keys.down = ArrowsTowardsTraffic(rig_.game);
        model_.HoldOnly(rig_.keys.down);
    }
}

void ModelRun::Time(const Step& step) {
    if (step.action == Action::SteeringTicks) {
        // Repeat fires the ticks one at a time, so each fired tick is checked on its own.
        Repeat(step.value, &ModelRun::SteeringTick);
    } else if (step.action == Action::FrameTicks) {
        Repeat(step.value, &ModelRun::FrameTick);
    } else if (step.action == Action::Cruise) {
        Repeat(step.value, &ModelRun::Cruise);
    } else if (step.action == Action::AdvanceClock) {
        Advance(step.value);
    } else if (model_.State() != StatePlaying) {
        // A jump of days while a stretch runs would overflow the play time.
        model_.JumpClockTo(static_cast<std::uint32_t>(step.value));
        rig_.ticks.now = model_.Clock();
    }
}

void ModelRun::Repeat(std::int64_t times, void (ModelRun::*tick)()) {
    for (std::int64_t i = 0; i < times; ++i) {
        (this->*tick)();
    }
}

void ModelRun::HelpOrAbout(const Step& step) {
    if (step.action == Action::Help) {
        rig_.events.OnHelp();
        model_.OpenHelp();
        RC_ASSERT(rig_.log.steps.back() == std::string("HelpWindow.Show"));
    } else {
        rig_.events.OnAbout();
        model_.OpenAbout();
        RC_ASSERT(rig_.log.steps.back() == std::string("AboutWindow.Show"));
    }
}

// A stopped timer lets only time pass. Every check holds the timers to the
// model's state, so a tick that fires finds the model playing.
void ModelRun::SteeringTick() {
    // Time passes even while the timer is off, so the lateness of the next enabled tick includes
    // it.
    Advance(GameModel::SteeringIntervalMs);
    if (!rig_.window->steeringTimer.enabled) {
        return;
    }
    // The real handler receives the lateness the model computed, so both account the same stall.
    rig_.events.OnSteeringTick(model_.NoteSteeringTick());
    model_.SteeringTick();
    Check();
}

void ModelRun::FrameTick() {
    Advance(GameModel::FrameIntervalMs);
    if (!rig_.window->frameTimer.enabled) {
        return;
    }
    const FieldSnapshot before = TakeSnapshot(rig_.game);
    rig_.events.OnFrameTick(model_.NoteFrameTick());
    const FieldSnapshot after = TakeSnapshot(rig_.game);
    // The hit is judged on the field as the tick found it, before anything moved.
    const auto hit = FirstHit(before);
    if (hit) {
        EndGame();
        RC_ASSERT(rig_.window->field.dots.empty());
    } else {
        CheckDots(before, rig_.window->field.dots);
    }
    CheckAdvanced(before, after, hit.value_or(MeteoriteCount));
    Check();
}

// Both timers running side by side for one frame.
void ModelRun::Cruise() {
    for (int i = 0; i < SteeringTicksPerFrame; ++i) {
        SteeringTick();
    }
    FrameTick();
}

void ModelRun::EndGame() {
    RC_ASSERT(rig_.game.State() == StateOver);
    const std::int64_t shown = model_.EndGame();
    // The result label must read the model's finished play time as formatted by ResultTimeText.
    RC_ASSERT(rig_.window->timeLabel.text == ResultTimeText(Int32::From(shown)));
}

void ModelRun::Advance(std::int64_t ms) {
    model_.Advance(ms);
    // Keeps the fake tick counter equal to the model's clock, wrap included.
    rig_.ticks.now = model_.Clock();
}

void ModelRun::Check() {
    CheckAgreement(rig_, model_);
    // Clearing the log after each check leaves it holding only the next step's entries, which
    // HelpOrAbout reads through back().
    rig_.log.Clear();
}

} // namespace kestrov::testing
