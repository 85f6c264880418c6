// The toolkit's floor for a game's timers: a main window with a menu bar, a
// 15 ms timer that does nothing and a 100 ms timer that repaints 54 dots.
// The game's CPU use while playing is compared with this program's.
#include "FloorDots.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("TimerFloor"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* dots = new kestrov::bench::FloorDots;
    dots->setFixedSize(600, 500);
    window.setCentralWidget(dots);

    QTimer steering;
    steering.setTimerType(Qt::PreciseTimer);
    QObject::connect(&steering, &QTimer::timeout, [] {});
    steering.start(15);
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frame, &QTimer::timeout, dots, qOverload<>(&QWidget::update));
    frame.start(100);

    window.show();
    return app.exec();
}
