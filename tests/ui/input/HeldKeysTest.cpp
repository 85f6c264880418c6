/*
 * Tests HeldKeys against two QWindows, one standing for the main window and one for any other
 * window of the game. Key events go straight to a window through QCoreApplication::sendEvent. A
 * RepeatAsker filter on both windows records whether HeldKeys calls each key event a repeat, so a
 * test compares a string of 'r' and 'k' answers. Arrow state is read back as a virtual-key array
 * in which only the four arrows may be set.
 */
#include "ui/input/HeldKeys.h"

#include "tests/ui/support/UiTestMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kestrov::testing {
namespace {

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;
// ShortcutOverride is the event Qt sends before a key press to ask whether a shortcut takes the
// key.
constexpr auto Check = QEvent::ShortcutOverride;

// Asks, as a window's own filter does after the held keys have seen the
// event, whether each key event it gets is a repeat: 'r' a repeat, 'k' not.
class RepeatAsker : public QObject {
public:
    explicit RepeatAsker(const HeldKeys& keys) : keys_(keys) {}
    std::string answers;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == Press || type == Release || type == Check) {
            answers += keys_.IsRepeat(static_cast<const QKeyEvent&>(*event)) ? 'r' : 'k';
        }
        // Returning false lets every event go on to the window.
        return false;
    }

private:
    const HeldKeys& keys_;
};

// Two windows of the game, the main window and another (help, a menu, a
// message box), and the keys held while either has the keyboard.
class HeldKeysTest : public ::testing::Test {
protected:
    HeldKeysTest() {
        for (QWindow* window : {&main, &other}) {
            window->installEventFilter(&asker);
        }
    }

    // A scan code of 0 means the event carries none.
    void Send(QWindow& window, QEvent::Type type, int key, quint32 scanCode = 0,
              bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, scanCode, 0, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
    }

    // Filling with 0xFF makes any entry that GetKeyboardState leaves unwritten show up as set. The
    // arrows are read from VK_LEFT to VK_DOWN, in the order left, up, right, down. They are then
    // zeroed so that every other entry must be 0.
    std::vector<bool> Arrows() {
        KeyState state;
        state.fill(0xFF);
        EXPECT_TRUE(keys.GetKeyboardState(state));
        std::vector<bool> down;
        for (int arrow = VK_LEFT; arrow <= VK_DOWN; ++arrow) {
            down.push_back((state[arrow] & KeyDownBit) != 0);
            state[arrow] = 0;
        }
        EXPECT_TRUE(std::all_of(state.begin(), state.end(), [](auto key) { return key == 0; }));
        return down;
    }

    HeldKeys keys;
    // keys is declared first, so it exists when asker takes a reference to it. The windows are
    // destroyed before the filter they hold.
    RepeatAsker asker{keys};
    QWindow main;
    QWindow other;
};

TEST_F(HeldKeysTest, ReportsTheArrowsPressedAndNotReleasedAsVirtualKeys) {
    EXPECT_EQ(Arrows(), (std::vector<bool>{false, false, false, false}));
    Send(main, Press, Qt::Key_Left);
    Send(other, Press, Qt::Key_Down);
    Send(main, Press, Qt::Key_A);
    EXPECT_EQ(Arrows(), (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(keys.AnyArrowDown());
    // A release sent to the other window lets go of a key pressed in the main window.
    Send(other, Release, Qt::Key_Left);
    Send(main, Press, Qt::Key_Up);
    EXPECT_EQ(Arrows(), (std::vector<bool>{false, true, false, true}));
    Send(main, Release, Qt::Key_Up);
    Send(main, Release, Qt::Key_Down);
    EXPECT_FALSE(keys.AnyArrowDown());
}

struct KeyEvent {
    bool inMain;
    QEvent::Type type;
    int key;
    bool autoRepeat;
};

struct RepeatCase {
    const char* name;
    std::vector<KeyEvent> events;
    std::string answers;
};

TEST_F(HeldKeysTest, APressOfAHeldKeyIsARepeatInWhicheverWindowItWentDown) {
    // In the first case, F1 goes down in the other window, so its check and press in the main
    // window answer 'r'. In the second case, the check alone marks F4 held, so the second check is
    // a repeat. In the third case, Qt's autoRepeat flag makes both the flagged release and the
    // flagged press 'r'. In the fourth case, pressing F4 in between does not stop Left's second
    // press being a repeat.
    const RepeatCase cases[] = {
        {"F1 held: down in another window, its repeats in the main window",
         {{false, Check, Qt::Key_F1, false},
          {false, Press, Qt::Key_F1, false},
          {true, Check, Qt::Key_F1, false},
          {true, Press, Qt::Key_F1, false},
          {true, Release, Qt::Key_F1, false},
          {true, Check, Qt::Key_F1, false}},
         "kkrrkk"},
        {"a shortcut that took the press: the check alone",
         {{true, Check, Qt::Key_F4, false},
          {true, Check, Qt::Key_F4, false},
          {true, Release, Qt::Key_F4, false}},
         "krk"},
        {"repeats that Qt marks, a release and a press each",
         {{true, Press, Qt::Key_Return, false},
          {true, Release, Qt::Key_Return, true},
          {true, Press, Qt::Key_Return, true},
          {true, Release, Qt::Key_Return, false},
          {true, Press, Qt::Key_Return, false}},
         "krrkk"},
        {"two keys held together",
         {{true, Press, Qt::Key_Left, false},
          {true, Press, Qt::Key_F4, false},
          {true, Press, Qt::Key_Left, false},
          {false, Release, Qt::Key_Left, false},
          {true, Press, Qt::Key_Left, false}},
         "kkrkk"},
    };
    for (const RepeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        asker.answers.clear();
        for (const KeyEvent& event : c.events) {
            Send(event.inMain ? main : other, event.type, event.key, 0, event.autoRepeat);
        }
        EXPECT_EQ(asker.answers, c.answers);
        // These releases leave no key held for the next case.
        for (int key : {Qt::Key_F1, Qt::Key_F4, Qt::Key_Return, Qt::Key_Left}) {
            Send(main, Release, key);
        }
    }
}

// Under X a key is its key code: a release that Qt names another key, with
// a modifier let go first, still lets it go.
TEST_F(HeldKeysTest, KnowsAKeyByItsScanCodeWhereItHasOne) {
    Send(main, Press, Qt::Key_2, 11);
    EXPECT_TRUE(keys.IsDown(11));
    EXPECT_FALSE(keys.IsDown(12));
    // Key_At with scan code 11 still lets go of the key that went down as Key_2 with the same
    // code.
    Send(main, Release, Qt::Key_At, 11);
    EXPECT_FALSE(keys.IsDown(11));
    Send(main, Press, Qt::Key_A);
    // A press without a scan code is not tracked under code 0.
    EXPECT_FALSE(keys.IsDown(0));
}

// No window of the game active for a moment is the keyboard passing from
// one of them to another; for longer, another program has it.
TEST_F(HeldKeysTest, LetsGoOfEveryKeyOnlyWhenAnotherProgramTakesTheKeyboard) {
    Send(main, Press, Qt::Key_Right);
    Send(other, Press, Qt::Key_F1);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // A moment of inactivity followed by activity, then 600 ms of waiting, leaves the keys held.
    QTest::qWait(600);
    EXPECT_TRUE(keys.AnyArrowDown());
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    // Staying inactive lets go of every key after some delay, so the test waits rather than
    // checking at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !keys.AnyArrowDown(); }));
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    asker.answers.clear();
    Send(main, Press, Qt::Key_F1);
    // F1 was held before the release, so now it is a fresh press.
    EXPECT_EQ(asker.answers, "k");
}

TEST_F(HeldKeysTest, SaysWhenAnArrowGoesDownAndNotForItsRepeatsOrOtherKeys) {
    int pressed = 0;
    QObject::connect(&keys, &HeldKeys::ArrowPressed, [&] { ++pressed; });
    Send(main, Check, Qt::Key_Right);
    Send(main, Press, Qt::Key_Right);
    // A press of Right from the other window is a repeat of the held key and sends no signal, and
    // Space is not an arrow.
    Send(other, Press, Qt::Key_Right);
    Send(main, Press, Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    Send(main, Release, Qt::Key_Right);
    Send(other, Press, Qt::Key_Up);
    EXPECT_EQ(pressed, 2);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
