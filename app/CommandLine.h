#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kestrov {

// The game's few options, read before the application object exists so that
// --help and --version answer without a display. Qt's own options
// (QtOptions) are let through to the application object, which takes them;
// any other option is an error, named as it was typed.
struct CommandLine {
    // What the arguments ask for: the game, or an exit with this status
    // after the texts are written.
    struct Answer {
        bool startGame = true;
        int exitStatus = 0;
        QString standardOutput;
        QString standardError;
    };

    // arguments[0] is the program, as in argv.
    static Answer Read(const QStringList& arguments);

    // Reads argv, writes the texts, and gives the status to exit with, or
    // nothing when the game should start.
    static std::optional<int> Handle(int argc, const char* const* argv);
};

} // namespace kestrov
