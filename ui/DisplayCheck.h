#pragma once

#include <functional>

namespace kestrov {

// Whether the windows have somewhere to appear. Without an X or Wayland
// display Qt aborts with a core dump, so the program checks first and ends
// with one readable line instead. A platform named through QT_QPA_PLATFORM or
// -platform (offscreen, say) is Qt's to judge.
struct DisplayCheck {
    // The value of an environment variable, or null when it is not set.
    using Environment = std::function<const char*(const char* name)>;

    static bool Found(int argc, const char* const* argv);
    static bool Found(const Environment& environment, int argc, const char* const* argv);

    // One line, in Chinese and in English, without its line break.
    static const char* Message();
};

} // namespace kestrov
