// The game program with a broken source of chance: after the draws of the
// first game's meteorites it returns a draw far outside [0, 1), so the first
// meteorite that is replaced overflows in the frame tick. The program starts
// a game by itself, closes the message box as a player would, writes what the
// box said and how many frame ticks ran to standard output, and ends with the
// program's own exit status.
#include "app/GameProgram.h"
#include "core/Game.h"
#include "tests/support/FakeGuidSource.h"
#include "tests/support/FakeRandom.h"
#include "tests/support/FakeTickCounter.h"
#include "tests/ui/support/MessageBoxCatcher.h"
#include "ui/windows/MainWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Five draws make a meteorite. At 0.8 each of them enters on the left edge
// low down and leaves through the bottom edge within ten frame ticks, well
// away from the ship.
std::vector<double> BrokenDraws() {
    std::vector<double> draws(kestrov::MeteoriteCount * 5, 0.8);
    draws.push_back(1e9);
    return draws;
}

int frameTicks = 0;

void StartAGame() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<kestrov::MainWindow*>(window)) {
            QObject::connect(&main->FrameTimer(), &kestrov::Timer::Tick, [] { ++frameTicks; });
            QTest::keyClick(main->windowHandle(), Qt::Key_Return);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    kestrov::testing::FakeTickCounter ticks;
    kestrov::testing::FakeRandom random(BrokenDraws());
    kestrov::testing::FakeGuidSource guids{kestrov::testing::FakeGuidSource::Counting};
    kestrov::testing::MessageBoxCatcher player;
    QTimer::singleShot(0, &app, StartAGame);

    const int status = kestrov::GameProgram::Run(app, ticks, random, guids);
    for (const auto& box : player.Boxes()) {
        const QString text = QString(box.text).replace(u'\n', u' ');
        std::printf("%s|%s\n", box.title.toUtf8().constData(), text.toUtf8().constData());
    }
    std::printf("frame ticks: %d\n", frameTicks);
    return status;
}
