#include "ui/windows/HelpWindow.h"

#include "core/GameState.h"
#include "tests/ui/support/DesignLayout.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/ShownDrawing.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/forms/EtchedFrame.h"
#include "ui/forms/WrappedLabel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

using testing::DesignControl;
using testing::DesignFont;
using testing::ExpectDesignLayout;
using testing::NoText;
using testing::ShownDrawing;
using testing::WindowFont;

// The label's text is these two lines joined by CR LF, and the tests expect them to wrap at
// exactly this break.
const QString RuleLine1 = QStringLiteral("通过控制战舰的移动，避开陨石的撞击。");
const QString RuleLine2 = QStringLiteral("根据坚持的时间的长短，获得不同的成绩。");

// Stands in for the main window: counts the keys and menu shortcuts it sees.
class RecordingOwner : public QMainWindow {
public:
    // The size matches the main window's client size that the layout tests expect, so centring is
    // measured over a window of the same extent.
    RecordingOwner() {
        resize(615, 516);
        for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F4}) {
            auto* command = new QAction(this);
            command->setShortcut(QKeySequence(key));
            // Application-wide context makes F1 and F4 match even while the help window has focus,
            // so commands stays 0 only if the help window takes those keys itself.
            command->setShortcutContext(Qt::ApplicationShortcut);
            connect(command, &QAction::triggered, this, [this] { ++commands; });
            addAction(command);
        }
    }
    int keys = 0;
    int commands = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
};

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    // Returns null unless exactly one help window is visible, so a non-null result also proves no
    // duplicate was opened.
    HelpWindow* ShowHelp() {
        HelpWindow::ShowModeless(&owner);
        HelpWindow* help = OpenHelp();
        if (help != nullptr) {
            WaitUntilActive(help);
        }
        return help;
    }

    // The main window counts as active while its help window is focused, so
    // wait for the application's own idea of the active window.
    static bool WaitUntilActive(QWidget* window) {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    HelpWindow* OpenHelp() {
        QList<HelpWindow*> open;
        for (HelpWindow* help : owner.findChildren<HelpWindow*>()) {
            if (help->isVisible()) {
                open << help;
            }
        }
        // Zero visible windows and several visible windows both give nullptr.
        return open.size() == 1 ? open.front() : nullptr;
    }

    RecordingOwner owner;
};

// Rows of pixels holding ink, counted as separate bands.
int InkBands(const QImage& picture, QRgb background) {
    // A row counts as ink if any pixel differs from the background, and a band starts at each ink
    // row that follows a non-ink row. For example, rows blank, ink, ink, blank, ink give 2 bands.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        // Stops scanning a row at its first ink pixel.
        for (int x = 0; x < picture.width() && !ink; ++x) {
            ink = picture.pixel(x, y) != background;
        }
        bands += ink && !inBand ? 1 : 0;
        inBand = ink;
    }
    return bands;
}

TEST_F(HelpWindowTest, HelpWindowHasItsCaptionFixedClientSizeAndOnlyACloseBox) {
    HelpWindow* help = ShowHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), QStringLiteral("游戏说明"));
    EXPECT_EQ(help->size(), QSize(439, 334));
    EXPECT_EQ(help->minimumSize(), help->maximumSize());
    const Qt::WindowFlags flags = help->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(HelpWindowTest, HelpWindowIsOwnedByAndCentredOnTheMainWindow) {
    HelpWindow* help = ShowHelp();
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowHandle()->transientParent(), owner.windowHandle());
    // Compares the centres of the outer frames, which include the window decorations; a Manhattan
    // distance of up to 2 pixels allows for rounding.
    const QPoint offset = help->frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2);
}

TEST_F(HelpWindowTest, FramesShowTheirCaptionsAndEveryTextFitsInsideItsFrame) {
    HelpWindow* help = ShowHelp();
    ASSERT_NE(help, nullptr);
    QStringList captions;
    for (const EtchedFrame* frame : help->findChildren<EtchedFrame*>()) {
        captions << frame->Caption();
        for (const QLabel* label : frame->findChildren<QLabel*>()) {
            // Label geometry is in its parent's coordinates and is compared with the frame's own
            // rect, which starts at (0, 0).
            EXPECT_TRUE(frame->rect().contains(label->geometry()))
                << label->objectName().toStdString();
        }
    }
    EXPECT_EQ(captions, QStringList({"游戏规则", "游戏控制", "游戏操作"}));
}

TEST_F(HelpWindowTest, RuleTextIsTheTwoRuleLinesShownOnExactlyTwoLines) {
    HelpWindow* help = ShowHelp();
    ASSERT_NE(help, nullptr);
    auto* rules = help->findChild<WrappedLabel*>(QStringLiteral("Rules"));
    ASSERT_NE(rules, nullptr);

    // text() holds the raw CR LF join, while Lines() below gives the lines as the label actually
    // broke them.
    EXPECT_EQ(rules->text(), RuleLine1 + QStringLiteral("\r\n") + RuleLine2);
    EXPECT_EQ(rules->Lines(), QStringList({RuleLine1, RuleLine2}));
    EXPECT_LE(rules->TextHeight(), rules->height());
    const QImage shown = rules->grab().toImage();
    // The bottom-right pixel is taken as the background; exactly two bands mean the text drew as
    // two separate lines with a gap between them.
    EXPECT_EQ(InkBands(shown, shown.pixel(shown.width() - 1, shown.height() - 1)), 2);
}

// Arial 12.75 points shows in the face of Arial's metrics, 17 pixels high;
// the frames' captions are in the window's default font.
const DesignFont Arial1275{"Liberation Sans", 17, false};

// Each entry gives an object name, the name of its containing box (empty for the window itself),
// the design rectangle in that box's coordinates, and the expected font.
const std::vector<DesignControl> HelpControls = {
    {"RulesBox", "", QRect(16, 8, 409, 97), WindowFont},
    {"Rules", "RulesBox", QRect(24, 32, 360, 51), Arial1275},
    {"CommandsBox", "", QRect(16, 120, 409, 89), WindowFont},
    {"F1Key", "CommandsBox", QRect(16, 24, 30, 30), NoText},
    {"NewGameText", "CommandsBox", QRect(64, 32, 0, 0), Arial1275},
    {"F4Key", "CommandsBox", QRect(208, 24, 30, 30), NoText},
    {"PauseText", "CommandsBox", QRect(256, 32, 0, 0), Arial1275},
    {"SteeringBox", "", QRect(16, 224, 409, 97), WindowFont},
    {"ArrowKeys", "SteeringBox", QRect(16, 24, 83, 58), NoText},
    {"SteeringText", "SteeringBox", QRect(128, 40, 0, 0), Arial1275},
};

TEST_F(HelpWindowTest, PlacesEveryControlAtItsDesignRectangleInItsDesignFont) {
    HelpWindow* help = ShowHelp();
    ASSERT_NE(help, nullptr);
    ExpectDesignLayout(*help, HelpControls);
}

// Each key picture shows at its own size from its control's top-left corner:
// every opaque pixel of the drawing is on the screen where it belongs.
TEST_F(HelpWindowTest, ShowsEachKeyPictureAtItsOwnSizeFromItsControlsCorner) {
    HelpWindow* help = ShowHelp();
    ASSERT_NE(help, nullptr);
    const QImage screen = ShownDrawing::Screen(*help);
    for (const auto& [name, file] :
         {std::pair{"F1Key", "key-f1.png"}, std::pair{"F4Key", "key-f4.png"},
          std::pair{"ArrowKeys", "arrow-keys.png"}}) {
        SCOPED_TRACE(name);
        const QImage drawing = ShownDrawing::Drawing(QString::fromLatin1(file));
        ASSERT_FALSE(drawing.isNull());
        auto* control = help->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr);
        // Requiring at least half the drawing to be opaque keeps the zero-missing check below from
        // passing on a nearly empty picture.
        EXPECT_GE(ShownDrawing::OpaquePixels(drawing), drawing.width() * drawing.height() / 2);
        // mapTo gives the control's top-left corner in the help window's coordinates, which is
        // where the drawing's opaque pixels must appear on the grabbed screen.
        EXPECT_EQ(
            ShownDrawing::OpaquePixelsNotShown(screen, control->mapTo(help, QPoint(0, 0)), drawing),
            0);
    }
}

class HelpWindowKeyTest : public HelpWindowTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(HelpWindowKeyTest, AnyKeyClosesTheHelpWindowAndDoesNotReachTheMainWindow) {
    const QPointer<HelpWindow> help = ShowHelp();
    ASSERT_NE(help, nullptr);
    // The key is delivered to the help window's QWindow, so it takes the normal event path where
    // the owner's application shortcuts could also match it.
    QTest::keyClick(help->windowHandle(), GetParam());
    // The QPointer becomes null if the window deletes itself on close, so either being deleted or
    // being hidden counts as closed.
    EXPECT_TRUE(help.isNull() || !help->isVisible());
    EXPECT_EQ(owner.keys, 0);
    EXPECT_EQ(owner.commands, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpWindowKeyTest,
                         ::testing::Values(Qt::Key_F1, Qt::Key_F4, Qt::Key_Up, Qt::Key_Down,
                                           Qt::Key_Left, Qt::Key_Right, Qt::Key_Return,
                                           Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_A,
                                           Qt::Key_Shift),
                         [](const ::testing::TestParamInfo<Qt::Key>& key) {
                             // Each instance is named after its key's text, for example F1.
                             return QKeySequence(key.param).toString().toStdString();
                         });

TEST_F(HelpWindowTest, ChoosingHelpTwiceShowsOneWindowAndBringsItToTheFront) {
    HelpWindow* first = ShowHelp();
    ASSERT_NE(first, nullptr);
    // Hands activation back to the owner, so the second ShowHelp must bring the existing window
    // forward instead of finding it already active.
    owner.activateWindow();
    ASSERT_TRUE(WaitUntilActive(&owner));

    // Getting the same pointer back shows that no second window was created.
    EXPECT_EQ(ShowHelp(), first);
    EXPECT_TRUE(first->isActiveWindow());
}

TEST_F(HelpWindowTest, HelpOpenedAgainAfterClosingIsLoadedAnew) {
    HelpWindow* first = ShowHelp();
    ASSERT_NE(first, nullptr);
    first->close();
    // After close() no visible help window remains, whether the old one was hidden or deleted.
    ASSERT_EQ(OpenHelp(), nullptr);

    HelpWindow* second = ShowHelp();
    ASSERT_NE(second, nullptr);
    auto* rules = second->findChild<WrappedLabel*>(QStringLiteral("Rules"));
    ASSERT_NE(rules, nullptr);
    // A reopened window must still show both rule lines, as the first one did.
    EXPECT_EQ(rules->Lines(), QStringList({RuleLine1, RuleLine2}));
}

} // namespace
} // namespace kestrov

namespace kestrov::testing {
namespace {

// The help window over the real main window, opened during a game.
class HelpDuringAGame : public GameFixture, public ::testing::WithParamInterface<Qt::Key> {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Return leaves the title and three frame ticks run the game before help is chosen from
        // the menu.
        PressKey(Qt::Key_Return);
        FrameTicks(3);
        ASSERT_EQ(State(), StatePlaying);
        Choose("HelpItem");
        help = Window().findChild<HelpWindow*>();
        ASSERT_NE(help, nullptr);
        // The help window must be the active window before a test sends it keys.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == help; }));
    }

    // The pause must hold after help closes: the state and caption show paused, the frame timer is
    // not armed, and the ship has not moved from shipAt.
    void ExpectStillPaused(const QPoint& shipAt) {
        EXPECT_EQ(State(), StatePaused);
        EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
        EXPECT_FALSE(TimerSeam::Armed(Window().FrameTimer()));
        EXPECT_EQ(Window().ShipSprite().pos(), shipAt);
    }

    HelpWindow* help = nullptr;
};

TEST_P(HelpDuringAGame, AnyKeyClosesItAndTheGameStaysPaused) {
    const QPoint shipAt = Window().ShipSprite().pos();
    // Keeps a guarded pointer, because closing may delete the window that help still points to.
    const QPointer<HelpWindow> shown = help;
    QTest::keyClick(help->windowHandle(), GetParam());
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    ExpectStillPaused(shipAt);
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpDuringAGame,
                         ::testing::Values(Qt::Key_F1, Qt::Key_F4, Qt::Key_Return, Qt::Key_Escape,
                                           Qt::Key_Up, Qt::Key_Left),
                         [](const ::testing::TestParamInfo<Qt::Key>& key) {
                             return QKeySequence(key.param).toString().toStdString();
                         });

TEST_F(HelpDuringAGame, ClosingItWithTheCloseBoxLeavesTheGamePaused) {
    const QPoint shipAt = Window().ShipSprite().pos();
    help->close();
    ExpectStillPaused(shipAt);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
