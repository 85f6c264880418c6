// The plain Qt program the game's CPU use while playing is measured against:
// a main window with a menu bar, a 32 x 32 sprite label moved 2 px every
// 15 ms across a 596 x 496 field, and a 100 ms timer that redraws 54 dots
// into the field's image and updates the field. With --timer-only it is a
// window whose 15 ms timer does nothing: the toolkit's floor for a tick.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>

namespace {

constexpr int FieldWidth = 596;
constexpr int FieldHeight = 496;
constexpr int SpriteSide = 32;

// The field: its image, drawn into by the frame timer and shown as it is.
class Field : public QWidget {
public:
    Field() : image_(FieldWidth, FieldHeight, QImage::Format_RGB32) {
        setFixedSize(FieldWidth, FieldHeight);
        image_.fill(Qt::black);
    }

    void DrawFrame() {
        QPainter painter(&image_);
        painter.fillRect(image_.rect(), Qt::black);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(247, 228, 2));
        QRandomGenerator& random = *QRandomGenerator::global();
        for (int dot = 0; dot < 54; ++dot) {
            painter.drawEllipse(
                QRectF(random.bounded(FieldWidth - 8), random.bounded(FieldHeight - 8), 8, 8));
        }
        painter.end();
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).drawImage(event->rect(), image_, event->rect());
    }

private:
    QImage image_;
};

QPixmap SpritePicture() {
    QPixmap picture(SpriteSide, SpriteSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(120, 180, 230));
    painter.drawEllipse(QRectF(2, 2, SpriteSide - 4, SpriteSide - 4));
    return picture;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool timerOnly = app.arguments().contains(QStringLiteral("--timer-only"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("PlayReference"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    auto* field = new Field;
    window.setCentralWidget(field);
    auto* sprite = new QLabel(field);
    sprite->setPixmap(SpritePicture());
    sprite->setGeometry(0, (FieldHeight - SpriteSide) / 2, SpriteSide, SpriteSide);

    QTimer steering;
    steering.setTimerType(Qt::PreciseTimer);
    int step = 2;
    if (!timerOnly) {
        QObject::connect(&steering, &QTimer::timeout, sprite, [sprite, &step] {
            const int x = sprite->x() + step;
            if (x < 0 || x > FieldWidth - SpriteSide) {
                step = -step;
            }
            sprite->move(sprite->x() + step, sprite->y());
        });
    }
    steering.start(15);
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frame, &QTimer::timeout, field, &Field::DrawFrame);
    if (!timerOnly) {
        frame.start(100);
    }

    window.show();
    return app.exec();
}
