/*
 * Tests KeptOnScreen, which returns the top-left point for a window's outer rectangle within an
 * available area. Then, on a screen smaller than every game window, it checks that the main, help
 * and about windows open on the screen, or at its top-left on any axis where they are too large.
 * The about window is modal, so its check runs from a zero-delay timer inside its event loop.
 */
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"
#include "ui/windows/OnScreen.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace kestrov::testing {
namespace {

struct Placement {
    const char* name;
    QRect outer;
    QPoint kept;
};

// On a free area of 1366 x 728 starting at (0, 40), below a panel.
TEST(KeptOnScreen, MovesAWindowJustEnoughAndKeepsTheTopLeftOfOneTooLarge) {
    const QRect available(0, 40, 1366, 728);
    // Worked values: past the right edge gives 1366 - 615 = 751, and past the bottom gives 40 +
    // 728 - 537 = 231. Wider only pins x at 0 and keeps y at 107.
    const Placement cases[] = {
        {"fits where it stands", {138, 107, 615, 537}, {138, 107}},
        {"past the right edge", {900, 107, 615, 537}, {751, 107}},
        {"past the bottom", {138, 400, 615, 537}, {138, 231}},
        {"above and left of the area", {-50, 0, 615, 537}, {0, 40}},
        {"wider than the area", {138, 107, 1500, 537}, {0, 107}},
        {"taller than the area", {138, 107, 615, 800}, {138, 40}},
        {"larger both ways", {300, 300, 2000, 900}, {0, 40}},
    };
    for (const Placement& c : cases) {
        EXPECT_EQ(KeptOnScreen(c.outer, available), c.kept) << c.name;
    }
}

// At twice the pixels the offscreen screen is 400 x 400 logical pixels:
// smaller than every window of the game.
class OnASmallScreen : public GameFixture {
protected:
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // An axis longer than the area must start at the area's edge; otherwise the whole extent must
    // lie inside it. QRect's right() and bottom() are inclusive on both rectangles.
    static void ExpectOnScreen(const QWidget& window) {
        const QRect outer = window.frameGeometry();
        const QRect available = Available();
        if (outer.width() > available.width()) {
            EXPECT_EQ(outer.left(), available.left());
        } else {
            EXPECT_TRUE(outer.left() >= available.left() && outer.right() <= available.right());
        }
        if (outer.height() > available.height()) {
            EXPECT_EQ(outer.top(), available.top());
        } else {
            EXPECT_TRUE(outer.top() >= available.top() && outer.bottom() <= available.bottom());
        }
    }
};

TEST_F(OnASmallScreen, TheMainWindowOpensWithItsTopLeftCornerOnTheScreen) {
    // Confirms the main window is taller than the screen area, so the test really exercises the
    // too-large case.
    ASSERT_GT(Window().frameGeometry().height(), Available().height());
    EXPECT_EQ(Window().frameGeometry().topLeft(), Available().topLeft());
}

TEST_F(OnASmallScreen, HelpAndAboutStayOnTheScreen) {
    Choose("HelpItem");
    auto* help = Window().findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    ExpectOnScreen(*help);

    bool checked = false;
    // Choose blocks in the about window's modal loop, so this callback runs inside that loop. It
    // closes the window to end the loop, and checked proves the callback found it.
    QTimer::singleShot(0, &Window(), [&] {
        if (auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget())) {
            ExpectOnScreen(*about);
            checked = true;
            about->close();
        }
    });
    Choose("AboutItem");
    EXPECT_TRUE(checked);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
