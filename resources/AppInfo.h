#pragma once

#include <QString>

namespace kestrov {

// The application's title, version and maker, as the version record has them.
struct AppInfo {
    static QString Title();
    static int Major();
    static int Minor();
    static int Revision();
    static QString Company();
    static QString Description();

    // Names the application object after the game.
    static void Apply();
};

} // namespace kestrov
