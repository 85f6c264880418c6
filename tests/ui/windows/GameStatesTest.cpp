/*
 * Drives the main window through its four game states (title, playing, paused and over) with
 * simulated keys and menu choices. For each state it checks which face is on screen, which timers
 * run, the pause item's text and the caption. Helper predicates read the faces' positions and the
 * timers' states, and GoToResultPanel reaches the over state. Parameterised suites cover the kinds
 * of Enter press, keys held while the help window closes, and F1 from every state. Several tests
 * check that a held key acts once per press, whether or not its repeats carry Qt's repeat flag.
 */
#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace kestrov::testing {
namespace {

// Every meteorite starts at (2, 250) and falls 2 units a tick, so the ship
// at its start is hit after a known number of ticks.
class GameStates : public GameFixture {
protected:
    // Overriding the fixture's draws with the single value 0.0 keeps the positions these tests
    // check, such as Y 250 at a fresh start, the same on every run.
    std::vector<double> Draws() const override { return {0.0}; }

    QAction& Pause() { return Action("PauseItem"); }

    // Which face is on screen: TitleFace at Left 120 and Field at -12000,
    // or the other way round.
    bool TitleFaceShown() { return Window().TitleFace().x() == 8 && Window().Field().x() == -800; }
    // Both faces' positions are checked, so a state with one face shown but the other not moved
    // away fails both predicates.
    bool FieldShown() { return Window().Field().x() == 8 && Window().TitleFace().x() == -800; }
    // The steering timer may sleep while no arrow is down: enabled, it runs.
    bool TimersRunning() {
        // The frame timer must be armed, but the steering timer only needs to be enabled, since it
        // may be idle while no arrow is held.
        return TimerSeam::Armed(Window().FrameTimer()) && Window().SteeringTimer().Enabled();
    }
    bool TimersStopped() {
        // This is stricter than the negation of TimersRunning: the steering timer must be both
        // disabled and unarmed.
        return !TimerSeam::Armed(Window().FrameTimer()) && !Window().SteeringTimer().Enabled() &&
               !TimerSeam::Armed(Window().SteeringTimer());
    }

    // A game in progress: the field on screen, both timers going, the pause item enabled with its
    // pause text, and the caption unmarked.
    void ExpectPlaying() {
        EXPECT_EQ(State(), StatePlaying);
        EXPECT_TRUE(FieldShown());
        EXPECT_TRUE(TimersRunning());
        EXPECT_TRUE(Pause().isEnabled());
        EXPECT_EQ(Pause().text(), QStringLiteral("暂停"));
        EXPECT_EQ(Caption(), QStringLiteral("Kestrov"));
    }

    void ExpectFreshShip() {
        EXPECT_EQ(Game().Ship().X(), Int16(-16));
        EXPECT_EQ(Game().Ship().Y(), Int16(16));
        // The sprite's position is checked alongside the ship's coordinates, so a game that resets
        // the model but not the drawing fails.
        EXPECT_EQ(Window().ShipSprite().pos(), QPoint(2 + 282, 2 + 232));
    }

    // Five seconds of play with the ship idle, then frames until the hit.
    void GoToResultPanel() {
        PressKey(Qt::Key_Return);
        RunClock(5000);
        // PlayUntilOver is given a limit of 1000. A result below that limit is taken as the hit
        // having come.
        ASSERT_LT(PlayUntilOver(1000), 1000);
    }
};

TEST_F(GameStates, OpensOnTheTitlePictureWithNothingRunning) {
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
    EXPECT_TRUE(Window().TitleFace().HasPicture());
    EXPECT_TRUE(Window().ResultPanel().isHidden());
    EXPECT_TRUE(TimersStopped());
    EXPECT_FALSE(Pause().isEnabled());
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov"));
}

TEST_F(GameStates, EnterOnTheTitleStartsAGameWithTheShipAtItsStart) {
    PressKey(Qt::Key_Return);
    ExpectPlaying();
    ExpectFreshShip();
}

TEST_F(GameStates, TheKeypadEnterCountsAsEnterWhicheverControlHasTheFocus) {
    Window().TitleFace().setFocus();
    // Focus moves to the title face first, so Enter must be handled whichever widget holds the
    // keyboard.
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    ExpectPlaying();
}

struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool repeat;
    bool starts;
};

void PrintTo(const EnterCase& enter, std::ostream* out) {
    *out << enter.name;
}

class EnterKinds : public GameStates, public ::testing::WithParamInterface<EnterCase> {};

// Only a fresh press of Enter alone (Shift and the keypad do not change it)
// gives the character 13.
TEST_P(EnterKinds, OnlyAPlainFreshEnterStartsAGameFromTheTitle) {
    const EnterCase& enter = GetParam();
    // A press carrying the case's repeat flag, then a plain release. Every case sends the text
    // "\r", so only the key, the modifiers and the repeat flag decide the outcome.
    QTest::simulateEvent(Window().windowHandle(), true, enter.key, enter.modifiers,
                         QStringLiteral("\r"), enter.repeat);
    QTest::simulateEvent(Window().windowHandle(), false, enter.key, enter.modifiers,
                         QStringLiteral("\r"), false);
    EXPECT_EQ(State(), enter.starts ? StatePlaying : StateTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, EnterKinds,
    ::testing::Values(EnterCase{"Plain", Qt::Key_Return, Qt::NoModifier, false, true},
                      EnterCase{"Shift", Qt::Key_Return, Qt::ShiftModifier, false, true},
                      EnterCase{"Keypad", Qt::Key_Enter, Qt::KeypadModifier, false, true},
                      EnterCase{"Ctrl", Qt::Key_Return, Qt::ControlModifier, false, false},
                      EnterCase{"Alt", Qt::Key_Return, Qt::AltModifier, false, false},
                      EnterCase{"CtrlOnTheKeypad", Qt::Key_Enter,
                                Qt::KeypadModifier | Qt::ControlModifier, false, false},
                      EnterCase{"AutoRepeated", Qt::Key_Return, Qt::NoModifier, true, false}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return std::string(info.param.name); });

TEST_F(GameStates, F4PausesWithTheCaptionMarkedAndContinuesTheSameGame) {
    PressKey(Qt::Key_Return);
    // Three ticks at 2 units a tick take the meteorite from 250 to 244. Its Y is kept to show that
    // pausing and resuming neither restart nor advance the game.
    FrameTicks(3);
    const Int16 meteoriteY = Game().Meteorite(0).Y();

    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    EXPECT_EQ(Pause().text(), QStringLiteral("继续"));
    EXPECT_TRUE(Pause().isEnabled());
    EXPECT_TRUE(TimersStopped());
    EXPECT_TRUE(FieldShown());

    // Enter while paused must neither resume nor start a new game.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(State(), StatePaused);

    PressKey(Qt::Key_F4);
    ExpectPlaying();
    EXPECT_EQ(Game().Meteorite(0).Y(), meteoriteY);
}

TEST_F(GameStates, EnterWhilePlayingChangesNothing) {
    PressKey(Qt::Key_Return);
    // Two ticks bring the meteorite to 246. A second Enter must leave it there, since a new game
    // would have reset it.
    FrameTicks(2);
    const Int16 meteoriteY = Game().Meteorite(0).Y();
    PressKey(Qt::Key_Return);
    ExpectPlaying();
    EXPECT_EQ(Game().Meteorite(0).Y(), meteoriteY);
}

TEST_F(GameStates, F4OnTheTitleAndOnTheResultPanelIsIgnored) {
    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StateTitle);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov"));

    GoToResultPanel();
    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StateOver);
    EXPECT_TRUE(TimersStopped());
}

TEST_F(GameStates, AHitEndsTheGameOnAFilledResultPanel) {
    GoToResultPanel();
    EXPECT_EQ(State(), StateOver);
    EXPECT_TRUE(TitleFaceShown());
    EXPECT_FALSE(Window().TitleFace().HasPicture());
    EXPECT_TRUE(Window().ResultPanel().isVisible());
    EXPECT_TRUE(TimersStopped());
    EXPECT_FALSE(Pause().isEnabled());
    // Matches the 5000 ms run in GoToResultPanel before the hit.
    EXPECT_EQ(Window().TimeLabel().text(), QStringLiteral("时间:05.000秒"));
    EXPECT_EQ(Window().StarsLabel().text(), QStringLiteral("水平:★☆☆☆☆☆☆☆☆"));
    EXPECT_EQ(Window().RankLabel().text(), QStringLiteral("头衔:正式飞行员"));
    EXPECT_EQ(Window().ResultIdLabel().text(),
              QStringLiteral("GUID:\n00000001-0000-0000-0000000000000000"));
    for (Label* label : {&Window().TimeLabel(), &Window().StarsLabel(), &Window().RankLabel(),
                         &Window().ResultIdLabel()}) {
        // Each label is sized to its own size hint, so its text is neither cut off nor padded.
        EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
    }
    // Two lines of the 20-pixel face, one em each.
    EXPECT_EQ(Window().ResultIdLabel().height(), 2 * 20);
}

// A held key repeats as presses alone, as the X server is asked to make it.
TEST_F(GameStates, EnterHeldOnTheResultPanelReturnsToTheTitleAndStartsNoGame) {
    GoToResultPanel();
    QWindow* window = Window().windowHandle();
    // One fresh press, five flagged repeats and a release. Only the fresh press should act, taking
    // the panel back to the title; the repeats must not then start a game from the title.
    QTest::simulateEvent(window, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), false);
    for (int repeat = 0; repeat < 5; ++repeat) {
        QTest::simulateEvent(window, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                             true);
    }
    QTest::simulateEvent(window, false, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         false);
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
}

TEST_F(GameStates, F1AndF4HeldDownActOncePerPress) {
    QWindow* window = Window().windowHandle();
    // Each hold sends one unflagged press, five presses flagged as repeats, then the release.
    auto hold = [window](Qt::Key key) {
        QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), false);
        for (int repeat = 0; repeat < 5; ++repeat) {
            QTest::simulateEvent(window, true, key, Qt::NoModifier, QString(), true);
        }
        QTest::simulateEvent(window, false, key, Qt::NoModifier, QString(), false);
    };
    PressKey(Qt::Key_Return);
    FrameTicks(3);
    // The first hold's fresh press starts a new game over the running one.
    hold(Qt::Key_F1);
    ExpectPlaying();
    FrameTicks(3);
    hold(Qt::Key_F1);
    // 250 is a fresh start's height.
    EXPECT_EQ(Game().Meteorite(0).Y(), Int16(250)) << "the repeats started new games";
    hold(Qt::Key_F4);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
}

// Under X with detectable auto-repeat a held key repeats as presses alone,
// without Qt's repeat flag.
TEST_F(GameStates, KeysHeldUnderXActOncePerPressThoughTheirRepeatsAreUnmarked) {
    QWindow* window = Window().windowHandle();
    // Here all six presses are unflagged, as X delivers them, followed by one release. Only the
    // first press of a key that is not already down should act.
    auto hold = [window](Qt::Key key, const QString& text) {
        for (int press = 0; press < 6; ++press) {
            QTest::simulateEvent(window, true, key, Qt::NoModifier, text, false);
        }
        QTest::simulateEvent(window, false, key, Qt::NoModifier, text, false);
    };
    GoToResultPanel();
    hold(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(State(), StateTitle);
    // F1 is pressed here and not released, so all six presses of the next F1 hold arrive while it
    // is down.
    QTest::simulateEvent(window, true, Qt::Key_F1, Qt::NoModifier, QString(), false);
    ExpectPlaying();
    FrameTicks(3);
    hold(Qt::Key_F1, QString());
    // Three ticks from 250 at 2 units a tick give 244. A new game started by any of those presses
    // would have reset it to 250.
    EXPECT_EQ(Game().Meteorite(0).Y(), Int16(244)) << "the repeats started new games";
    hold(Qt::Key_F4, QString());
    EXPECT_EQ(State(), StatePaused);
    // A second held F4 resumes the game once. With six presses acting, the state would not end on
    // playing.
    hold(Qt::Key_F4, QString());
    EXPECT_EQ(State(), StatePlaying);
}

// A key pressed in the help window closes it; held, it repeats as presses
// alone, now in the main window. They repeat a key that is down, and act
// there no more than a press in the help window would have.
struct HeldInHelp {
    const char* name;
    bool playing;
    Qt::Key key;
    const char* text;
};

class KeysHeldInHelp : public GameStates, public ::testing::WithParamInterface<HeldInHelp> {};

TEST_P(KeysHeldInHelp, CloseItAndDoNothingInTheMainWindowUntilLetGo) {
    const HeldInHelp& held = GetParam();
    // In the playing cases Enter starts a game, which choosing help then pauses.
    if (held.playing) {
        PressKey(Qt::Key_Return);
    }
    const GameState before = State();
    Choose("HelpItem");
    // Closed, it deletes itself.
    const QPointer<HelpWindow> help = Window().findChild<HelpWindow*>();
    ASSERT_FALSE(help.isNull());
    const QString text = QString::fromLatin1(held.text);
    QTest::simulateEvent(help->windowHandle(), true, held.key, Qt::NoModifier, text, false);
    EXPECT_TRUE(help.isNull() || !help->isVisible());
    // The window system gives the keyboard back to the main window.
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // Keeps the ship's address so the later check can tell whether Game() still holds the same
    // ship.
    const kestrov::Ship* ship = held.playing ? &Game().Ship() : nullptr;
    // Five unflagged presses come while the key is still down from the help window, then the
    // release. None of them should act.
    for (int repeat = 0; repeat < 5; ++repeat) {
        QTest::simulateEvent(Window().windowHandle(), true, held.key, Qt::NoModifier, text, false);
    }
    QTest::simulateEvent(Window().windowHandle(), false, held.key, Qt::NoModifier, text, false);
    EXPECT_EQ(State(), held.playing ? StatePaused : before);
    if (held.playing) {
        EXPECT_EQ(&Game().Ship(), ship) << "the paused game was thrown away";
        EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    }
    // A fresh press after the release must act: F1 starts a game, F4 resumes, and Enter on the
    // title starts one. In each case the state leaves its earlier value.
    PressKey(held.key);
    EXPECT_NE(State(), held.playing ? StatePaused : before) << "a fresh press did nothing";
}

INSTANTIATE_TEST_SUITE_P(
    GameStates, KeysHeldInHelp,
    ::testing::Values(HeldInHelp{"F1WithTheGamePaused", true, Qt::Key_F1, ""},
                      HeldInHelp{"F4WithTheGamePaused", true, Qt::Key_F4, ""},
                      HeldInHelp{"EnterOverTheTitle", false, Qt::Key_Return, "\r"}),
    [](const ::testing::TestParamInfo<HeldInHelp>& info) { return std::string(info.param.name); });

TEST_F(GameStates, MinimisingPausesARunningGameAndRestoringLeavesItPaused) {
    Window().showMinimized();
    // processEvents lets the minimise reach the window before the state is read. Minimising on the
    // title must not change the state.
    QCoreApplication::processEvents();
    EXPECT_EQ(State(), StateTitle);
    Window().showNormal();
    QCoreApplication::processEvents();

    PressKey(Qt::Key_Return);
    // Makes 60 ms of play elapse before the window is minimised.
    ticks.Advance(60);
    Window().showMinimized();
    QCoreApplication::processEvents();
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    EXPECT_EQ(Pause().text(), QStringLiteral("继续"));
    EXPECT_TRUE(TimersStopped());
    EXPECT_EQ(Game().Timing().ElapsedMs(), Int32(60));

    // 6000 ms pass while the window is minimised. Elapsed time staying at 60 shows that a paused
    // game's clock does not count them, and that restoring does not resume it.
    ticks.Advance(6000);
    Window().showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Game().Timing().ElapsedMs(), Int32(60));
}

TEST_F(GameStates, EnterOnTheResultPanelReturnsToTheTitleAndASecondEnterPlays) {
    GoToResultPanel();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
    EXPECT_TRUE(Window().TitleFace().HasPicture());
    EXPECT_TRUE(Window().ResultPanel().isHidden());

    PressKey(Qt::Key_Return);
    ExpectPlaying();
}

class StartCommand : public GameStates, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(StartCommand, F1StartsAFreshGameFromEveryState) {
    // Reaches the parameter's state: Enter and four ticks give playing, F4 on top gives paused,
    // and playing until the hit gives over.
    if (GetParam() != StateTitle) {
        PressKey(Qt::Key_Return);
        FrameTicks(4);
    }
    if (GetParam() == StatePaused) {
        PressKey(Qt::Key_F4);
    }
    if (GetParam() == StateOver) {
        ASSERT_LT(PlayUntilOver(1000), 1000);
    }
    ASSERT_EQ(State(), GetParam());

    PressKey(Qt::Key_F1);
    ExpectPlaying();
    ExpectFreshShip();
    // 250 is the meteorite's starting height, so nothing carried over from the earlier game.
    EXPECT_EQ(Game().Meteorite(0).Y(), Int16(250));
}

std::string StateName(const ::testing::TestParamInfo<std::int32_t>& info) {
    // Indexed by the state's value, so the names match only while the four states are 0 to 3 in
    // this order.
    const char* const names[] = {"Title", "Playing", "Paused", "Over"};
    return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(FromEachState, StartCommand,
                         ::testing::Values(StateTitle, StatePlaying, StatePaused, StateOver),
                         StateName);

TEST_F(GameStates, AltCAndAltHOpenTheirMenusAndAltOOpensNothing) {
    // Returns the name of the popup that the Alt chord opened, or an empty string if none opened.
    // The popup is closed so the next chord starts with no menu open.
    auto opens = [this](Qt::Key key) {
        PressKey(key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        const QString name = popup != nullptr ? popup->objectName() : QString();
        if (popup != nullptr) {
            popup->close();
        }
        return name;
    };
    EXPECT_EQ(opens(Qt::Key_C), QStringLiteral("GameMenu"));
    EXPECT_EQ(opens(Qt::Key_H), QStringLiteral("HelpMenu"));
    EXPECT_EQ(opens(Qt::Key_O), QString());
}

TEST_F(GameStates, HelpPausesARunningGameAndStaysOpenBesideIt) {
    PressKey(Qt::Key_Return);
    Choose("HelpItem");
    EXPECT_EQ(State(), StatePaused);
    EXPECT_TRUE(TimersStopped());
    auto* help = Window().findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(GameStates, AboutPausesARunningGameAndLeavesItPausedWhenClosed) {
    PressKey(Qt::Key_Return);
    bool shownModal = false;
    // The about window is modal, so the check runs from this timer. Firing every 5 ms, it records
    // whether the window is parented to the main window with the timers stopped, then closes it so
    // Choose can return.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget())) {
            shownModal = about->parentWidget() == &Window() && TimersStopped();
            about->close();
        }
    });
    closer.start(5);
    Choose("AboutItem");
    EXPECT_TRUE(shownModal);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_TRUE(TimersStopped());
}

TEST_F(GameStates, HelpOnTheTitleChangesNoState) {
    Choose("HelpItem");
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
}

TEST_F(GameStates, QuitClosesTheMainWindow) {
    PressKey(Qt::Key_Return);
    Choose("QuitItem");
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
