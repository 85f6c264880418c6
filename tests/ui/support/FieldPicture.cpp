#include "FieldPicture.h"

#include "ui/windows/MainWindow.h"

#include <QCoreApplication>
#include <QScreen>

namespace kestrov::testing {

std::vector<QPointF> FieldPicture::YellowPixels(const QImage& image) {
    std::vector<QPointF> yellow;
    const double ratio = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Yellow) {
                yellow.emplace_back((x + 0.5) / ratio, (y + 0.5) / ratio);
            }
        }
    }
    return yellow;
}

bool FieldPicture::OnlyBlackAndYellow(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color != Yellow && color != QColor(Qt::black)) {
                return false;
            }
        }
    }
    return true;
}

QImage FieldPicture::Shown(MainWindow& window) {
    // Drawing asks for a repaint, which asks for the window's update.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    PictureBox& field = window.Field();
    const QRect client = field.ClientRect().translated(field.mapTo(&window, QPoint(0, 0)));
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
    const qreal ratio = shown.devicePixelRatio();
    // Qt 6.4's offscreen screen grabs only the window's logical size in
    // device pixels, from the top left: at two device pixels a logical one,
    // the field's top-left part.
    const QRect pixels = QRect(client.topLeft() * ratio, client.size() * ratio) & shown.rect();
    return shown.copy(pixels).convertToFormat(QImage::Format_RGB32);
}

} // namespace kestrov::testing
