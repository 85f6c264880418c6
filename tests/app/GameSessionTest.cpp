#include "app/GameSession.h"

#include "core/GameState.h"
#include "tests/support/FakeGuidSource.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeTickCounter.h"
#include "tests/ui/support/UiTestMain.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace kestrov::testing {
namespace {

// A child of the main window that, as the window's children are destroyed,
// tells the application the player went away: the deactivation a window
// system may send while the program ends.
class AwayOnTeardown : public QObject {
public:
    using QObject::QObject;
    ~AwayOnTeardown() override { emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive); }
};

// Torn down in the middle of a game, the session must not let the window's
// handlers reach the game, its commands or the window's own controls once
// any of them is gone.
TEST(GameSession, ADeactivationDuringTeardownReachesNothingAlreadyDestroyed) {
    FakeTickCounter ticks;
    FakeRandom random({0.5});
    FakeGuidSource guids{FakeGuidSource::Counting};
    auto session = std::make_unique<GameSession>(ticks, random, guids);
    ASSERT_TRUE(session->Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(session->Window()));
    QTest::keyClick(session->Window()->windowHandle(), Qt::Key_Return);
    ASSERT_EQ(session->Game().State(), StatePlaying);

    new AwayOnTeardown(session->Window());
    session.reset();
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
