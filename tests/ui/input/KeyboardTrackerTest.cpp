/*
 * Feeds QKeyEvents straight into KeyboardTracker::Track and reads the tracked keys back through
 * GetKeyboardState as a virtual-key array, in which only the four arrow entries may be set. The
 * tests check that press and release set and clear arrows, that Clear drops all of them, that
 * auto-repeat events change nothing, and that Track claims only arrow events.
 */
#include "ui/input/KeyboardTracker.h"

#include "tests/ui/support/UiTestMain.h"

#include <QKeyEvent>
#include <algorithm>
#include <gtest/gtest.h>

namespace kestrov::testing {
namespace {

struct KeyCase {
    QEvent::Type type;
    int key;
    bool autoRepeat;
};

// Entries start at 0xFF, so any that GetKeyboardState does not write fail the all-zero check.
// Index 0 to 3 stands for left, up, right, down.
std::array<bool, 4> Arrows(KeyboardTracker& keyboard) {
    KeyState keys;
    keys.fill(0xFF);
    EXPECT_TRUE(keyboard.GetKeyboardState(keys));
    std::array<bool, 4> down{};
    for (int arrow = 0; arrow < 4; ++arrow) {
        down[arrow] = (keys[VK_LEFT + arrow] & KeyDownBit) != 0;
        keys[VK_LEFT + arrow] = 0;
    }
    EXPECT_TRUE(std::all_of(keys.begin(), keys.end(), [](std::uint8_t key) { return key == 0; }));
    return down;
}

void Feed(KeyboardTracker& keyboard, std::initializer_list<KeyCase> events) {
    for (const KeyCase& e : events) {
        keyboard.Track(QKeyEvent(e.type, e.key, Qt::NoModifier, QString(), e.autoRepeat));
    }
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
using Down = std::array<bool, 4>;

TEST(KeyboardTracker, ReportsTheArrowsPressedAndNotReleasedAsVirtualKeys) {
    KeyboardTracker keyboard;
    EXPECT_EQ(Arrows(keyboard), (Down{false, false, false, false}));
    Feed(keyboard, {{Press, Qt::Key_Left, false}, {Press, Qt::Key_Down, false}});
    EXPECT_EQ(Arrows(keyboard), (Down{true, false, false, true}));
    Feed(keyboard, {{Release, Qt::Key_Left, false}, {Press, Qt::Key_Up, false}});
    EXPECT_EQ(Arrows(keyboard), (Down{false, true, false, true}));
    Feed(keyboard, {{Press, Qt::Key_Right, false}});
    // Clear releases Right, Up and Down, all still held here.
    keyboard.Clear();
    EXPECT_EQ(Arrows(keyboard), (Down{false, false, false, false}));
}

TEST(KeyboardTracker, IgnoresAutoRepeatAndClaimsOnlyTheArrows) {
    KeyboardTracker keyboard;
    // The flagged release leaves Right down, and the flagged press of Up does not mark Up down.
    Feed(keyboard, {{Press, Qt::Key_Right, false},
                    {Release, Qt::Key_Right, true},
                    {Press, Qt::Key_Right, true},
                    {Press, Qt::Key_Up, true}});
    EXPECT_EQ(Arrows(keyboard), (Down{false, false, true, false}));
    // Track's result tells whether the tracker claims the event: true for an arrow, false for
    // Return and PageUp.
    EXPECT_TRUE(keyboard.Track(QKeyEvent(Press, Qt::Key_Left, Qt::NoModifier)));
    EXPECT_FALSE(keyboard.Track(QKeyEvent(Press, Qt::Key_Return, Qt::NoModifier)));
    EXPECT_FALSE(keyboard.Track(QKeyEvent(Press, Qt::Key_PageUp, Qt::NoModifier)));
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
