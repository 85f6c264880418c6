#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/UiTestMain.h"

#include <QApplication>
#include <QWindow>

namespace kestrov::testing {
namespace {

// The game as a client of a real Wayland compositor (run-under-weston.sh):
// Qt's Wayland platform, its surfaces and buffers. A headless weston has no
// seat, so keys come in where Qt's Wayland keyboard hands them on, and the
// window is made active as a compositor's keyboard focus would make it.
class Wayland : public GameFixture {
protected:
    // Every meteorite enters on the left edge at the ship's height and flies
    // right at it.
    std::vector<double> Draws() const override { return {0.6, 0.0, 0.0, 0.99, 0.0}; }

    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"))
            << "run this test through run-under-weston.sh";
        GameFixture::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
        if (!Window().isActiveWindow()) {
            QApplication::setActiveWindow(&Window());
        }
        ASSERT_TRUE(Window().isActiveWindow());
    }

    int ShipX() { return Game().Ship().X().Value(); }

    // Qt's Wayland keyboard repeats a held key itself, as a release and a
    // press both marked as repeats.
    void Repeat(Qt::Key key) {
        QTest::simulateEvent(Window().windowHandle(), false, key, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(Window().windowHandle(), true, key, Qt::NoModifier, QString(), true);
    }
};

TEST_F(Wayland, EnterStartsAHeldArrowSteersF4PausesAndTheGameEndsOnTheResultPanel) {
    PressKey(Qt::Key_Return);
    ASSERT_EQ(State(), StatePlaying);
    ASSERT_EQ(ShipX(), -16);

    KeyDown(Qt::Key_Right);
    for (int tick = 0; tick < 10; ++tick) {
        Repeat(Qt::Key_Right);
        SteeringTicks(1);
    }
    KeyUp(Qt::Key_Right);
    SteeringTicks(3);
    EXPECT_EQ(ShipX(), 4) << "ten ticks of two units while held, none after";

    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePaused);
    EXPECT_EQ(Caption(), QStringLiteral("Kestrov-[已暂停]"));
    PressKey(Qt::Key_F4);
    EXPECT_EQ(State(), StatePlaying);

    ticks.Advance(4321);
    ASSERT_LT(PlayUntilOver(100), 100);
    EXPECT_EQ(State(), StateOver);
    EXPECT_TRUE(Window().ResultPanel().isVisible());
    EXPECT_TRUE(Window().windowHandle()->isExposed());
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
