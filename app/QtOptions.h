#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrov {

// The options QApplication takes from the command line itself, so that the
// game lets them through as every Qt program does. Qt reads "-name" and
// "--name" alike, and the value in the next argument; a few also take
// "-name=value".
struct QtOptions {
    struct Option {
        std::string_view name;
        bool takesValue;
        bool takesJoinedValue;
    };

    // An argument that starts with one or two dashes, split at its first '='.
    struct Written {
        std::string_view name;
        std::optional<std::string_view> joinedValue;
    };

    // Null when the argument is no option: no dash, or a dash alone.
    static std::optional<Written> Split(std::string_view argument);

    // Qt's option of that name (without dashes), or null.
    static const Option* Find(std::string_view name);

    // The value Qt takes for that option, the last one given, or nothing.
    static std::optional<std::string> Value(int argc, const char* const* argv,
                                            std::string_view name);
};

} // namespace kestrov
