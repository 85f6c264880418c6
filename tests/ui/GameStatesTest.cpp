/*
 * Drives the main window through its title, playing, paused and over states with key presses and
 * menu choices. For each state it checks the state value, which face is shown, whether both timers
 * run, the pause item's text and enabling, and the caption. Every test starts from the fixture's
 * fresh window on the title, and helpers such as GoToResultPanel and ExpectPlaying bundle the
 * common steps and checks. The parameterised StartCommand suite first reaches each state and then
 * presses F1.
 */
#include "GameFixture.h"
#include "GameState.h"
#include "UiTestMain.h"
#include "frmAbout.h"
#include "frmHelp.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace kestrov::testing {
namespace {

// Every meteorite starts at (2, 250) and falls 2 units a tick, so the ship
// at its start is hit after a known number of ticks.
class GameStates : public GameFixture {
protected:
    std::vector<double> Draws() const override { return {0.0}; }

    QAction& Pause() { return Action("m_Control_pausecontinue"); }

    // Which face is on screen: GameShow at Left 120 and GameBox at -12000,
    // or the other way round.
    bool TitleFaceShown() { return Window().GameShow().x() == 8 && Window().GameBox().x() == -800; }
    // 8 and -800 are the twip positions 120 and -12000 at 15 twips a pixel, so the face that is
    // off screen sits 800 pixels left of the client area.
    bool FieldShown() { return Window().GameBox().x() == 8 && Window().GameShow().x() == -800; }
    bool TimersRunning() {
        return Window().Timer1().isActive() && Window().Timer_Plane().isActive();
    }
    bool TimersStopped() {
        return !Window().Timer1().isActive() && !Window().Timer_Plane().isActive();
    }

    // Playing means the field face is shown, both timers run, and the pause item is enabled and
    // offers to pause, with no pause mark in the caption.
    void ExpectPlaying() {
        EXPECT_EQ(State(), StatePlaying);
        EXPECT_TRUE(FieldShown());
        EXPECT_TRUE(TimersRunning());
        EXPECT_TRUE(Pause().isEnabled());
        EXPECT_EQ(Pause().text(), QStringLiteral("暂停"));
        EXPECT_EQ(Caption(), QStringLiteral("Kestrov"));
    }

    void ExpectFreshShip() {
        // (-16, 16) in field units maps to about (282.1, 232.1) pixels, so the sprite is expected
        // at 282, 232, offset by 2 on each axis.
        EXPECT_EQ(Module().Ship().PosX(), Int16(-16));
        EXPECT_EQ(Module().Ship().PosY(), Int16(16));
        EXPECT_EQ(Window().ImgPlane().pos(), QPoint(2 + 282, 2 + 232));
    }

    // The clock is advanced 5000 before the hit, which the result panel reports as 05.000 seconds.
    // A failing ASSERT_LT ends only this helper, not the test that called it, so the caller's own
    // expectations then fail as well.
    void GoToResultPanel() {
        PressKey(Qt::Key_Return);
        ticks.Advance(5000);
        ASSERT_LT(PlayUntilOver(1000), 1000);
    }
};

TEST_F(GameStates, OpensOnTheTitlePictureWithNothingRunning) {
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
    EXPECT_TRUE(Window().GameShow().HasPicture());
    EXPECT_TRUE(Window().GameShow_Frame().isHidden());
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
    Window().GameShow().setFocus();
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    ExpectPlaying();
}

TEST_F(GameStates, F4PausesWithTheCaptionMarkedAndContinuesTheSameGame) {
    PressKey(Qt::Key_Return);
    FrameTicks(3);
    // Recorded after three frames so that the comparison after continuing shows the pause neither
    // moved nor reset the meteorite.
    const Int16 meteoriteY = Module().Points(0).PosY();

    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    EXPECT_EQ(Pause().text(), QStringLiteral("继续"));
    EXPECT_TRUE(Pause().isEnabled());
    EXPECT_TRUE(TimersStopped());
    EXPECT_TRUE(FieldShown());

    // Enter must not start a game while the game is paused.
    PressKey(Qt::Key_Return);
    EXPECT_EQ(State(), StatePaused);

    PressKey(Qt::Key_F4);
    ExpectPlaying();
    EXPECT_EQ(Module().Points(0).PosY(), meteoriteY);
}

TEST_F(GameStates, EnterWhilePlayingChangesNothing) {
    PressKey(Qt::Key_Return);
    FrameTicks(2);
    // A restart would put meteorite 0 back at its start of 250, as the F1 test checks, so an
    // unchanged Y shows Enter did not restart the game.
    const Int16 meteoriteY = Module().Points(0).PosY();
    PressKey(Qt::Key_Return);
    ExpectPlaying();
    EXPECT_EQ(Module().Points(0).PosY(), meteoriteY);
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
    EXPECT_FALSE(Window().GameShow().HasPicture());
    EXPECT_TRUE(Window().GameShow_Frame().isVisible());
    EXPECT_TRUE(TimersStopped());
    EXPECT_FALSE(Pause().isEnabled());
    EXPECT_EQ(Window().Game_result_Time().text(), QStringLiteral("时间:05.000秒"));
    EXPECT_EQ(Window().Game_result_Level().text(), QStringLiteral("水平:★☆☆☆☆☆☆☆☆"));
    EXPECT_EQ(Window().Game_result_Title().text(), QStringLiteral("头衔:正式飞行员"));
    EXPECT_EQ(Window().gameresult_guid().text(),
              QStringLiteral("GUID:\n00000001-0000-0000-0000000000000000"));
    // Each result label is resized to fit its text exactly.
    for (Label* label : {&Window().Game_result_Time(), &Window().Game_result_Level(),
                         &Window().Game_result_Title(), &Window().gameresult_guid()}) {
        EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
    }
    // The GUID text holds one line break, so its label is two lines tall.
    EXPECT_EQ(Window().gameresult_guid().height(),
              2 * Window().gameresult_guid().fontMetrics().lineSpacing());
}

TEST_F(GameStates, EnterOnTheResultPanelReturnsToTheTitleAndASecondEnterPlays) {
    GoToResultPanel();
    PressKey(Qt::Key_Return);
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
    EXPECT_TRUE(Window().GameShow().HasPicture());
    EXPECT_TRUE(Window().GameShow_Frame().isHidden());

    PressKey(Qt::Key_Return);
    ExpectPlaying();
}

class StartCommand : public GameStates, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(StartCommand, F1StartsAFreshGameFromEveryState) {
    // Reach the parameter's state first: four frames of play, then F4 for paused, or play until
    // the hit for over. The ASSERT_EQ stops the case if this setup did not reach the intended
    // state.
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
    // 250 is meteorite 0's starting height, so the field was reset, not merely resumed.
    EXPECT_EQ(Module().Points(0).PosY(), Int16(250));
}

INSTANTIATE_TEST_SUITE_P(FromEachState, StartCommand,
                         ::testing::Values(StateTitle, StatePlaying, StatePaused, StateOver));

TEST_F(GameStates, AltCAndAltHOpenTheirMenusAndAltOOpensNothing) {
    // Returns the object name of the popup the key opened, or an empty string, and closes the
    // popup so the next press starts with no menu open.
    auto opens = [this](Qt::Key key) {
        PressKey(key, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        const QString name = popup != nullptr ? popup->objectName() : QString();
        if (popup != nullptr) {
            popup->close();
        }
        return name;
    };
    EXPECT_EQ(opens(Qt::Key_C), QStringLiteral("m_control"));
    EXPECT_EQ(opens(Qt::Key_H), QStringLiteral("m_help"));
    EXPECT_EQ(opens(Qt::Key_O), QString());
}

TEST_F(GameStates, HelpPausesARunningGameAndStaysOpenBesideIt) {
    PressKey(Qt::Key_Return);
    Choose("m_help_Game");
    EXPECT_EQ(State(), StatePaused);
    EXPECT_TRUE(TimersStopped());
    // Looked up among the window's children, so the help form must be created with the window as
    // its parent.
    auto* help = Window().findChild<frmHelp*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(GameStates, AboutPausesARunningGameAndLeavesItPausedWhenClosed) {
    PressKey(Qt::Key_Return);
    bool shownModal = false;
    QTimer closer;
    // If the about box runs its own modal loop, Choose does not return until the box is closed.
    // This timer fires inside that loop, records whether the box is parented to the window with
    // the game already stopped, and then closes it. If no box appears, shownModal stays false.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget())) {
            shownModal = about->parentWidget() == &Window() && TimersStopped();
            about->close();
        }
    });
    closer.start(5);
    Choose("m_help_about");
    EXPECT_TRUE(shownModal);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_TRUE(TimersStopped());
}

TEST_F(GameStates, HelpOnTheTitleChangesNoState) {
    Choose("m_help_Game");
    EXPECT_EQ(State(), StateTitle);
    EXPECT_TRUE(TitleFaceShown());
}

TEST_F(GameStates, QuitClosesTheMainWindow) {
    PressKey(Qt::Key_Return);
    Choose("m_Control_quit");
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
