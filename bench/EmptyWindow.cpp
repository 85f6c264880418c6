// The toolkit's floor: an empty main window with a menu bar and the game's
// client size, shown the way the game shows its window. Start-up and memory
// of the game are compared with this program, measured the same way.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("EmptyWindow"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto* client = new QWidget(&window);
    client->setFixedSize(615, 516);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);
    window.show();
    return app.exec();
}
