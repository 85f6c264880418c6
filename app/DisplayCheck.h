#pragma once

#include <functional>
#include <string>

namespace kestrov {

// Whether the windows have somewhere to appear. Without an X or Wayland
// display, or with one that does not answer, Qt aborts with a core dump, so
// the program checks first and ends with one readable line instead. The X
// display is the one -display names, else DISPLAY. A platform named through
// QT_QPA_PLATFORM or -platform (offscreen, say) is Qt's to judge.
struct DisplayCheck {
    // The value of an environment variable, or null when it is not set.
    using Environment = std::function<const char*(const char* name)>;
    // Whether the X display of that name, or the Wayland compositor on the
    // socket of that path, answers.
    struct Reach {
        std::function<bool(const std::string& display)> x;
        std::function<bool(const std::string& socket)> wayland;
    };

    // Whether a display or a platform is named at all.
    static bool Found(int argc, const char* const* argv);
    static bool Found(const Environment& environment, int argc, const char* const* argv);

    // Empty when the windows can appear; otherwise the line that says why
    // not, naming every display that did not answer.
    static std::string Problem(int argc, const char* const* argv);
    static std::string Problem(const Environment& environment, const Reach& reach, int argc,
                               const char* const* argv);

    // What Qt is to open, as Unreachable names it: the platform named, if
    // any, and the displays it would use ("DISPLAY=:0", "-platform wayland").
    static std::string Named(int argc, const char* const* argv);
    static std::string Named(const Environment& environment, int argc, const char* const* argv);

    // One line, in Chinese and in English, without its line break: no display.
    static const char* Message();
    // The same for displays named but not answering, "DISPLAY=:99" say.
    static std::string Unreachable(const std::string& displays);
};

} // namespace kestrov
