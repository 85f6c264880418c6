/*
 * Makes the random source fail its next draw with a given error number and text, then starts a
 * game with F1 from inside the event loop. Each case then checks that the application exits with
 * status 1 after exactly one message box naming the error, and that both timers are disarmed.
 * After that, further keys and a direct frame tick must change neither the game state nor the
 * number of boxes. The instantiation builds each case's test name from its number and text.
 */
#include "core/runtime/RuntimeError.h"

#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"

#include <QApplication>

namespace kestrov::testing {
namespace {

struct ErrorCase {
    int number;
    const char* text;
    const char* message;
};

class RunTimeErrors : public GameFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(RunTimeErrors, AnErrorInAHandlerStopsTheTimersNamesTheErrorAndEndsWithStatusOne) {
    expectedMessageBoxes = 1;
    random->FailNextDraw(GetParam().number, GetParam().text);
    // The start command enables the timers before the new game's first
    // meteorite draws, so the error comes while they are running.
    QTimer::singleShot(0, &Window(), [this] { PressKey(Qt::Key_F1); });
    // exec runs the loop that delivers the queued F1 press. It returns when the loop is told to
    // quit, and its value is the exit status.
    const int status = QApplication::exec();

    EXPECT_EQ(status, 1);
    ASSERT_EQ(messageBoxes.Boxes().size(), 1);
    const MessageBoxCatcher::Seen& box = messageBoxes.Boxes().front();
    EXPECT_EQ(box.title, QStringLiteral("Kestrov"));
    EXPECT_EQ(box.text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(box.buttons, QStringList({QStringLiteral("确定")}));
    EXPECT_FALSE(TimerSeam::Armed(Window().FrameTimer()));
    EXPECT_FALSE(TimerSeam::Armed(Window().SteeringTimer()));

    // The handlers should do nothing after the error, so the state read here must survive a new
    // game key, Return and a frame tick.
    const std::int32_t state = State();
    PressKey(Qt::Key_F1);
    PressKey(Qt::Key_Return);
    Window().OnFrameTick();
    EXPECT_EQ(State(), state);
    EXPECT_EQ(messageBoxes.Boxes().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(OverflowAndSubscript, RunTimeErrors,
                         ::testing::Values(ErrorCase{6, "Overflow", "运行时错误 '6':\n\nOverflow"},
                                           ErrorCase{9, "Subscript out of range",
                                                     "运行时错误 '9':\n\nSubscript out of range"}),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             // "Error9SubscriptOutOfRange"
                             std::string name = "Error" + std::to_string(info.param.number);
                             // gtest accepts only letters, digits and underscores in parameter
                             // names. Each space-separated word is therefore capitalised and
                             // joined with no spaces.
                             for (const QString& word :
                                  QString::fromUtf8(info.param.text).split(QLatin1Char(' '))) {
                                 name += (word.left(1).toUpper() + word.mid(1)).toStdString();
                             }
                             return name;
                         });

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
