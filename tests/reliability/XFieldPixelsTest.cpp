#include "XGameFixture.h"
#include "core/GameState.h"
#include "core/runtime/Conversions.h"
#include "tests/ui/support/FieldPicture.h"
#include "tests/ui/support/UiTestMain.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <functional>

namespace kestrov::testing {
namespace {

// The field on a real X server (run-under-xvfb.sh), once at one device pixel
// a logical one and once at two (QT_SCALE_FACTOR=2): what the screen shows of
// it, read back from the server, against the same state drawn by Qt alone,
// the field's image with the ship widget painted over it.
class XFieldPixels : public XGameFixture {
protected:
    void SetUp() override {
        XGameFixture::SetUp();
        ASSERT_TRUE(Window().ShipSprite().isHidden()) << "the field has no X window of its own";
    }

    QImage Portable() {
        PictureBox& field = Window().Field();
        QPixmap picture = field.grab(field.ClientRect());
        QPainter painter(&picture);
        const ImageControl& ship = Window().ShipSprite();
        const_cast<ImageControl&>(ship).render(&painter, ship.pos() - field.ClientOrigin(),
                                               QRegion(), QWidget::RenderFlags());
        painter.end();
        return picture.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The field's device pixels that lie on the screen: at two device pixels
    // a logical one, the window is taller than the server's screen.
    QRect Visible() {
        PictureBox& field = Window().Field();
        const QRect client(field.mapToGlobal(field.ClientOrigin()), field.ClientRect().size());
        const QRect visible =
            (client & Window().screen()->geometry()).translated(-client.topLeft());
        const qreal ratio = Window().devicePixelRatioF();
        return QRect(visible.topLeft() * ratio, visible.size() * ratio);
    }

    int PixelsApart() {
        const QRect visible = Visible();
        const QImage shown = FieldPicture::Shown(Window()).copy(visible);
        const QImage portable = Portable().copy(visible);
        int apart = 0;
        for (int y = 0; y < visible.height(); ++y) {
            for (int x = 0; x < visible.width(); ++x) {
                apart += shown.pixel(x, y) != portable.pixel(x, y) ? 1 : 0;
            }
        }
        return apart;
    }

    // The server answers exposures in its own time; the deadline only keeps a
    // broken run from hanging.
    int PixelsApartOnceSettled() {
        QDeadlineTimer deadline(5000);
        int apart = PixelsApart();
        while (apart != 0 && !deadline.hasExpired()) {
            QTest::qWait(10);
            apart = PixelsApart();
        }
        return apart;
    }

    // Yellow dots over the ship's place and beside it, drawn between ticks.
    void DotsUnderTheShip() {
        PictureBox& field = Window().Field();
        const QPoint corner = Window().ShipSprite().pos() - field.ClientOrigin();
        for (QPoint offset : {QPoint(3, 3), QPoint(16, 12), QPoint(30, 20), QPoint(40, 8)}) {
            const QPointF dot = corner + offset;
            field.DrawDot(static_cast<float>(dot.x() * 600 / 596 - 300),
                          static_cast<float>(250 - dot.y() * 500 / 496), RGB(247, 228, 2));
        }
    }

    // Another window over the field, painted and taken away again.
    void CoverAndUncover() {
        PictureBox& field = Window().Field();
        QWidget cover;
        cover.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        QPalette red = cover.palette();
        red.setColor(QPalette::Window, Qt::red);
        cover.setPalette(red);
        cover.setAutoFillBackground(true);
        cover.setGeometry(QRect(field.mapToGlobal(QPoint(0, 0)), field.size()));
        cover.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
        ASSERT_NE(PixelsApart(), 0) << "the cover is not over the field";
        cover.hide();
    }
};

TEST_F(XFieldPixels, TheScreenShowsTheFieldAsQtDrawsItThroughFramesSteeringAndExposures) {
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"the first frames",
         [this] {
             PressKey(Qt::Key_Return);
             FrameTicks(3);
         }},
        {"dots drawn under the ship", [this] { DotsUnderTheShip(); }},
        {"the ship steered over the dots",
         [this] {
             KeyDown(Qt::Key_Right);
             SteeringTicks(5);
             KeyUp(Qt::Key_Right);
         }},
        {"a frame around the ship",
         [this] {
             DotsUnderTheShip();
             FrameTicks(1);
         }},
        {"another window over the field and gone", [this] { CoverAndUncover(); }},
        {"a new game after the result panel",
         [this] {
             PlayUntilOver(1000);
             PressKey(Qt::Key_F1);
             FrameTicks(1);
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        ASSERT_EQ(State(), StatePlaying) << name;
        // Most of the field, the ship's place and the field's edges with it.
        const qreal ratio = Window().devicePixelRatioF();
        ASSERT_GE(Visible().height(), 400 * ratio) << name;
        ASSERT_EQ(Visible().width(), 596 * ratio) << name;
        EXPECT_EQ(PixelsApartOnceSettled(), 0) << name;
    }
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
