#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <random>

namespace kestrov::testing {
namespace {

constexpr int BurstSize = 10000;

struct BurstKey {
    Qt::Key key;
    const char* text;
};

// Enter and the arrows that the game reads, the menu keys as plain key
// events, and keys that mean nothing to it.
constexpr BurstKey Keys[] = {
    {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Left, ""},       {Qt::Key_Up, ""},
    {Qt::Key_Right, ""},    {Qt::Key_Down, ""},    {Qt::Key_F1, ""},         {Qt::Key_F4, ""},
    {Qt::Key_A, "a"},       {Qt::Key_Space, " "},  {Qt::Key_Escape, "\x1b"},
};

// The commands a player can give while the main window takes input, the
// modal about window and the quit command left out. A new game is rare, so
// games often last until a meteorite ends them.
struct BurstCommand {
    const char* name;
    double weight;
};

constexpr BurstCommand Commands[] = {{"NewGameItem", 1}, {"PauseItem", 15}, {"HelpItem", 4}};

class EventBurst : public GameFixture {
protected:
    // Every meteorite enters on the left edge at the ship's height and flies
    // right at it, 13 units a tick: a ship left where it starts is hit
    // within 25 frame ticks.
    std::vector<double> Draws() const override { return {0.6, 0.0, 0.0, 0.99, 0.0}; }

    // 10,000 key events, presses and releases mixed with no pairing, 10,000
    // menu commands, four times as many frame ticks and as many steering
    // ticks, interleaved at random, all queued before any of them is handled.
    void PostBurst() {
        std::mt19937 chance(20240611);
        std::discrete_distribution<std::size_t> command(
            {Commands[0].weight, Commands[1].weight, Commands[2].weight});
        std::vector<std::function<void()>> burst;
        for (int i = 0; i < BurstSize; ++i) {
            burst.push_back(
                [this, &chance] { PostKey(Keys[chance() % std::size(Keys)], chance() % 2 == 0); });
            burst.push_back([this, &chance, &command] {
                QMetaObject::invokeMethod(&Action(Commands[command(chance)].name),
                                          &QAction::trigger, Qt::QueuedConnection);
            });
            for (int tick = 0; tick < 4; ++tick) {
                burst.push_back(
                    [this] { PostTick(Window().FrameTimer(), [this] { FrameTicks(1); }); });
            }
            burst.push_back(
                [this] { PostTick(Window().SteeringTimer(), [this] { SteeringTicks(1); }); });
        }
        std::shuffle(burst.begin(), burst.end(), chance);
        for (std::size_t i = 0; i < burst.size(); ++i) {
            burst[i]();
            QMetaObject::invokeMethod(
                &Window(), [this, i] { NoteInconsistencies(i); }, Qt::QueuedConnection);
        }
    }

    void PostKey(const BurstKey& key, bool press) {
        QCoreApplication::postEvent(Window().windowHandle(),
                                    new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease,
                                                  key.key, Qt::NoModifier,
                                                  QString::fromLatin1(key.text)));
    }

    // A tick falls where it is queued if its timer is enabled then, as a
    // real timer's would; a sleeping timer is still enabled.
    static void PostTick(Timer& timer, const std::function<void()>& tick) {
        QMetaObject::invokeMethod(
            &timer,
            [&timer, tick] {
                if (timer.Enabled()) {
                    tick();
                }
            },
            Qt::QueuedConnection);
    }

    // The burst's presses and releases do not pair up: some keys are still
    // held, and their next presses would be repeats.
    void ReleaseEveryKey() {
        for (const BurstKey& key : Keys) {
            KeyUp(key.key);
        }
    }

    void CloseHelpAndComeBack() {
        for (HelpWindow* help : Window().findChildren<HelpWindow*>()) {
            help->close();
        }
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }

    // The rules that tie the window to the game state, those broken now.
    // The faces stand at Left 120 (8 pixels) when shown and -12000 (-800)
    // when hidden; the result panel shows on TitleFace only after a game.
    QStringList Inconsistencies() {
        QStringList broken;
        const auto rule = [&broken](bool holds, const char* what) {
            if (!holds) {
                broken << QString::fromUtf8(what);
            }
        };
        const std::int32_t state = State();
        const bool field = state == StatePlaying || state == StatePaused;
        rule(field || state == StateTitle || state == StateOver, "a known state");
        rule(Window().Field().x() == (field ? 8 : -800), "the field shown exactly in a game");
        rule(Window().TitleFace().x() == (field ? -800 : 8), "the other face shown otherwise");
        rule(field || Window().ResultPanel().isHidden() == (state == StateTitle),
             "the result panel shown exactly after a game");
        rule(TimerSeam::Armed(Window().FrameTimer()) == (state == StatePlaying),
             "the frame timer running exactly while playing");
        rule(Window().SteeringTimer().Enabled() == (state == StatePlaying),
             "the steering timer enabled, awake or asleep, exactly while playing");
        QAction& pause = Action("PauseItem");
        rule(pause.isEnabled() == field, "the pause item enabled exactly in a game");
        rule(pause.text() ==
                 (state == StatePaused ? QStringLiteral("继续") : QStringLiteral("暂停")),
             "the pause item reading 继续 exactly while paused");
        rule(Caption() == (state == StatePaused ? QStringLiteral("Kestrov-[已暂停]")
                                                : QStringLiteral("Kestrov")),
             "the caption marked exactly while paused");
        return broken;
    }

    // The first few, with the place in the burst where they showed.
    void NoteInconsistencies(std::size_t event) {
        for (const QString& broken : Inconsistencies()) {
            if (brokenInBurst.size() < 10) {
                brokenInBurst << QStringLiteral("after event %1: %2").arg(event).arg(broken);
            }
        }
    }

    QStringList brokenInBurst;

    QPoint Ship() { return {Game().Ship().X().Value(), Game().Ship().Y().Value()}; }
};

TEST_F(EventBurst, TenThousandKeysAndTenThousandCommandsKeepTheWindowConsistentAndAnswering) {
    PostBurst();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(brokenInBurst, QStringList());
    EXPECT_EQ(Inconsistencies(), QStringList());

    CloseHelpAndComeBack();
    ReleaseEveryKey();
    Choose("NewGameItem");
    const QPoint ship = Ship();
    SteeringTicks(5);
    EXPECT_EQ(Ship(), ship) << "an arrow stayed down after its release";

    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePaused);
    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePlaying);
    ASSERT_LT(PlayUntilOver(1000), 1000);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(State(), StateTitle);
    PressKey(Qt::Key_Return);
    EXPECT_EQ(State(), StatePlaying);
    EXPECT_EQ(Inconsistencies(), QStringList());
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
