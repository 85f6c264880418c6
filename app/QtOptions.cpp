/*
 * Lists the command-line options that Qt's application classes and its X11 platform take, and
 * reads them as Qt does. Split strips one or two dashes and cuts at the first '='; Find looks a
 * bare name up in the table by linear search. Value walks argv and steps over the value of each
 * option in the table that takes one, so a value is never read as an option, and keeps the last
 * value of the name asked for.
 */
#include "QtOptions.h"

#include <algorithm>
#include <iterator>

namespace kestrov {

namespace {

// Each entry is name, takesValue, takesJoinedValue; only qmljsdebugger, style and stylesheet
// accept "-name=value".
constexpr QtOptions::Option Options[] = {
    // QCoreApplication, QGuiApplication and QApplication.
    {"qmljsdebugger", true, true},
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"qwindowicon", true, false},
    {"qwindowtitle", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"testability", false, false},
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    // The X11 platform's.
    {"display", true, false},
    {"geometry", true, false},
    {"title", true, false},
    {"icon", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    // X programs' customary ones, which Qt once read: X users still type
    // them, and Qt 6 lets them pass unread.
    {"sync", false, false},
    {"ncols", true, false},
    {"cmap", false, false},
    {"fn", true, false},
    {"font", true, false},
    {"bg", true, false},
    {"background", true, false},
    {"fg", true, false},
    {"foreground", true, false},
    {"btn", true, false},
    {"button", true, false},
    {"im", true, false},
    {"inputstyle", true, false},
};

// The value an option written so is given: after its '=', or the next argument.
std::optional<std::string> GivenValue(const QtOptions::Written& written, int argc,
                                      const char* const* argv, int& i) {
    if (written.joinedValue) {
        // An '=' with nothing after it gives an empty value, not nothing.
        return std::string(*written.joinedValue);
    }
    if (i + 1 < argc) {
        // Moves i onto the value so the caller's loop goes on after it; an option last on the line
        // gives nothing.
        return std::string(argv[++i]);
    }
    return std::nullopt;
}

} // namespace

std::optional<QtOptions::Written> QtOptions::Split(std::string_view argument) {
    if (argument.size() < 2 || argument.front() != '-') {
        return std::nullopt;
    }
    // "--" alone leaves an empty name, which Find matches to no option.
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    const auto equals = argument.find('=');
    if (equals == std::string_view::npos) {
        return Written{argument, std::nullopt};
    }
    // "--style=fusion" gives "style" and "fusion"; "-a=b=c" gives "a" and "b=c".
    return Written{argument.substr(0, equals), argument.substr(equals + 1)};
}

const QtOptions::Option* QtOptions::Find(std::string_view name) {
    const auto found = std::find_if(std::begin(Options), std::end(Options),
                                    [&](const Option& option) { return option.name == name; });
    return found == std::end(Options) ? nullptr : found;
}

std::optional<std::string> QtOptions::Value(int argc, const char* const* argv,
                                            std::string_view name) {
    std::optional<std::string> value;
    for (int i = 1; i < argc; ++i) {
        const auto written = Split(argv[i]);
        const Option* option = written ? Find(written->name) : nullptr;
        // Unknown options and options without a value are passed over alone, so the argument after
        // them is read in its own turn.
        if (option == nullptr || !option->takesValue) {
            continue;
        }
        // Read for every name, to step over its value: in "-title -display -display :1" the first
        // -display is the title, and the answer is ":1".
        auto given = GivenValue(*written, argc, argv, i);
        // A later occurrence overwrites an earlier, so "-platform a -platform b" gives "b".
        if (written->name == name && given) {
            value = std::move(given);
        }
    }
    return value;
}

} // namespace kestrov
