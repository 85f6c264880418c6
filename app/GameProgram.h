#pragma once

class QApplication;

namespace kestrov {

class IGuidSource;
class IRandom;
class ITickCounter;

// The program once its application object exists: the game's names and
// fonts, its start-up and its event loop. The clock, chance and identifiers
// come in, so a test can run the very same program with fakes.
struct GameProgram {
    // The exit status: 0 when the player quits, 1 after a run-time error.
    static int Run(QApplication& app, ITickCounter& ticks, IRandom& random, IGuidSource& guids);
};

} // namespace kestrov
