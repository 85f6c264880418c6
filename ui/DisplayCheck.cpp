/*
 * Decides, before Qt starts, whether there is a display to show windows on. A non-empty DISPLAY,
 * WAYLAND_DISPLAY or QT_QPA_PLATFORM counts as one, and so does a platform option on the command
 * line. The environment is read through a lookup function; the two-argument overload wraps getenv.
 */
#include "DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace kestrov {

namespace {

// A variable set to the empty string counts as unset.
bool IsSet(const DisplayCheck::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

// Qt takes the platform from "-platform name" or "--platform name".
bool NamesAPlatform(int argc, const char* const* argv) {
    // Starts after the program name and stops one short of the end, so the option counts only when
    // a value follows it; a trailing "-platform" is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-platform" || arg == "--platform") {
            return true;
        }
    }
    return false;
}

} // namespace

bool DisplayCheck::Found(int argc, const char* const* argv) {
    return Found([](const char* name) { return std::getenv(name); }, argc, argv);
}

bool DisplayCheck::Found(const Environment& environment, int argc, const char* const* argv) {
    return IsSet(environment, "DISPLAY") || IsSet(environment, "WAYLAND_DISPLAY") ||
           IsSet(environment, "QT_QPA_PLATFORM") || NamesAPlatform(argc, argv);
}

const char* DisplayCheck::Message() {
    return "kestrov: 找不到图形显示（DISPLAY 和 WAYLAND_DISPLAY 均未设置），游戏无法启动。"
           " No graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set): "
           "the game cannot start.";
}

} // namespace kestrov
