/*
 * Tests that XKeyRepeatFilter swallows a key press only when the game reports the key held and the
 * press targets the main window. Releases, presses of keys not held, presses in another window and
 * focus changes pass through.
 */
#include "ui/x11/XKeyRepeatFilter.h"

#include "tests/ui/support/UiTestMain.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <set>
#include <xcb/xcb.h>

namespace kestrov {
namespace {

constexpr std::uint32_t MainWindow = 0x400007;
constexpr std::uint32_t Menu = 0x40002a;
constexpr std::uint8_t Left = 113;
constexpr std::uint8_t F4 = 70;

struct FilterCase {
    const char* name;
    std::uint8_t type;
    std::uint8_t key;
    std::uint32_t window;
    std::set<std::uint32_t> held;
    bool handedOn;
};

// One event, laid out as the server sends it, through a filter that asks
// the game which keys are held.
TEST(XKeyRepeatFilter, DropsOnlyThePressesOfAHeldKeyForTheMainWindow) {
    const FilterCase cases[] = {
        {"a held arrow's repeat", XCB_KEY_PRESS, Left, MainWindow, {Left}, false},
        {"a held command key's repeat", XCB_KEY_PRESS, F4, MainWindow, {Left, F4}, false},
        {"a fresh press", XCB_KEY_PRESS, Left, MainWindow, {}, true},
        {"a press while another key is held", XCB_KEY_PRESS, F4, MainWindow, {Left}, true},
        {"a repeat in an open menu", XCB_KEY_PRESS, Left, Menu, {Left}, true},
        {"the release of a held key", XCB_KEY_RELEASE, Left, MainWindow, {Left}, true},
        {"the keyboard leaving the window", XCB_FOCUS_OUT, 0, MainWindow, {Left}, true},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh filter per case, whose callback answers from that case's held set.
        XKeyRepeatFilter filter(MainWindow,
                                [&](std::uint32_t keyCode) { return c.held.contains(keyCode); });
        // Focus-out reuses the zero-initialised key press layout; only the type, key and window
        // are set.
        xcb_key_press_event_t event{};
        event.response_type = c.type;
        event.detail = c.key;
        event.event = c.window;
        // A true return means the event was dropped, so its negation is compared with handedOn.
        EXPECT_EQ(!filter.nativeEventFilter("xcb_generic_event_t", &event, nullptr), c.handedOn);
    }
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
