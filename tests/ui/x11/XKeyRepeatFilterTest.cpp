#include "ui/x11/XKeyRepeatFilter.h"

#include "tests/ui/support/UiTestMain.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace kestrov {
namespace {

constexpr std::uint32_t MainWindow = 0x400007;
constexpr std::uint32_t Menu = 0x40002a;
constexpr std::uint8_t Left = 113;
constexpr std::uint8_t F4 = 70;

struct XEvent {
    std::uint8_t type;
    std::uint8_t key;
    std::uint32_t window;
};

struct RepeatCase {
    const char* name;
    std::vector<XEvent> events;
    std::string handedOn; // one letter an event: y handed to Qt, n dropped
};

// Sends one event, laid out as the server sends it, through the filter.
bool HandedOn(XKeyRepeatFilter& filter, const XEvent& sent) {
    xcb_key_press_event_t key{};
    xcb_focus_out_event_t focus{};
    if (sent.type == XCB_FOCUS_OUT) {
        focus.response_type = sent.type;
        focus.event = sent.window;
        return !filter.nativeEventFilter("xcb_generic_event_t", &focus, nullptr);
    }
    key.response_type = sent.type;
    key.detail = sent.key;
    key.event = sent.window;
    return !filter.nativeEventFilter("xcb_generic_event_t", &key, nullptr);
}

TEST(XKeyRepeatFilter, DropsOnlyThePressesOfAKeyAlreadyDownInTheMainWindow) {
    constexpr std::uint8_t Press = XCB_KEY_PRESS;
    constexpr std::uint8_t Release = XCB_KEY_RELEASE;
    constexpr std::uint8_t FocusOut = XCB_FOCUS_OUT;
    const RepeatCase cases[] = {
        {"an arrow held, its repeats, let go and pressed again",
         {{Press, Left, MainWindow},
          {Press, Left, MainWindow},
          {Press, Left, MainWindow},
          {Release, Left, MainWindow},
          {Press, Left, MainWindow}},
         "ynnyy"},
        {"a held command key", {{Press, F4, MainWindow}, {Press, F4, MainWindow}}, "yn"},
        {"two keys held together",
         {{Press, Left, MainWindow}, {Press, F4, MainWindow}, {Press, Left, MainWindow}},
         "yyn"},
        {"repeats in an open menu", {{Press, Left, Menu}, {Press, Left, Menu}}, "yy"},
        {"a release that went elsewhere after the keyboard left",
         {{Press, Left, MainWindow}, {FocusOut, 0, MainWindow}, {Press, Left, MainWindow}},
         "yyy"},
        {"a release in a menu of a key pressed in the window",
         {{Press, Left, MainWindow}, {Release, Left, Menu}, {Press, Left, MainWindow}},
         "yyy"},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        XKeyRepeatFilter filter(MainWindow);
        std::string handedOn;
        for (const XEvent& event : c.events) {
            handedOn += HandedOn(filter, event) ? 'y' : 'n';
        }
        EXPECT_EQ(handedOn, c.handedOn);
    }
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
