/*
 * Paints the frame as two rectangles, one light and one dark, offset by a pixel. The top line runs
 * through the middle of the caption's text height. A background-filled strip then cuts that line,
 * and the caption is drawn centred in it.
 */
#include "EtchedFrame.h"

#include <QPainter>

namespace kestrov {

namespace {

// Where the caption starts on the top line, and the gap around it.
constexpr int CaptionLeft = 8;
constexpr int CaptionGap = 2;

} // namespace

EtchedFrame::EtchedFrame(IContainer& container, const QString& name, const QRectF& design,
                         const QString& caption)
    : QWidget(&container.ClientWidget()), caption_(caption) {
    setObjectName(name);
    setGeometry(container.WidgetRect(design));
}

void EtchedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // Half the line height lowers the top border to the middle of the caption.
    const int top = metrics.height() / 2;
    const QRect border(0, top, width() - 1, height() - top - 1);

    painter.setPen(palette().color(QPalette::Light));
    // The light rectangle is shifted one pixel down and right; the dark one, drawn after it, wins
    // wherever they overlap.
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -1, -1));

    // The strip starts 8 pixels in and is 2 pixels wider than the text on each side.
    const QRect caption(CaptionLeft, 0, metrics.horizontalAdvance(caption_) + 2 * CaptionGap,
                        metrics.height());
    painter.fillRect(caption, palette().color(backgroundRole()));
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(caption, Qt::AlignCenter, caption_);
}

} // namespace kestrov
