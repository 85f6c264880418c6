/*
 * Prints a step in a failing RapidCheck sequence. It writes the action's name, followed by the
 * value in parentheses only for actions that use one, so Cruise(12) appears beside a bare Enter.
 */
#include "Step.h"

namespace kestrov::testing {

namespace {

const char* Name(Action action) {
    switch (action) {
    case Action::Enter:
        return "Enter";
    case Action::OtherKey:
        return "OtherKey";
    case Action::StartGame:
        return "StartGame";
    case Action::PauseContinue:
        return "PauseContinue";
    case Action::PlayerAway:
        return "PlayerAway";
    case Action::Help:
        return "Help";
    case Action::CloseHelp:
        return "CloseHelp";
    case Action::About:
        return "About";
    case Action::CloseAbout:
        return "CloseAbout";
    case Action::HoldKey:
        return "HoldKey";
    case Action::ReleaseKey:
        return "ReleaseKey";
    case Action::SteerIntoTraffic:
        return "SteerIntoTraffic";
    case Action::SteeringTicks:
        return "SteeringTicks";
    case Action::FrameTicks:
        return "FrameTicks";
    case Action::Cruise:
        return "Cruise";
    case Action::AdvanceClock:
        return "AdvanceClock";
    case Action::JumpClockTo:
        return "JumpClockTo";
    }
    // Reached only by a value outside the enumerators, which no case covers.
    return "?";
}

bool TakesValue(Action action) {
    switch (action) {
    case Action::OtherKey:
    case Action::HoldKey:
    case Action::ReleaseKey:
    case Action::SteeringTicks:
    case Action::FrameTicks:
    case Action::Cruise:
    case Action::AdvanceClock:
    case Action::JumpClockTo:
        return true;
    // The other actions are built with value 0, which means nothing for them and so is left out of
    // the output.
    default:
        return false;
    }
}

} // namespace

void showValue(const Step& step, std::ostream& out) {
    out << Name(step.action);
    if (TakesValue(step.action)) {
        out << '(' << step.value << ')';
    }
}

} // namespace kestrov::testing
