/*
 * A plain-text label placed at a point in its container's units that resizes itself after each
 * caption change and turns CR LF into line breaks. When LineMetrics reports OneEm for its font,
 * the label takes its height from the line pitch and paints each line itself, underline included.
 * A left press and release inside the label emit Click.
 */
#include "Label.h"

#include "ui/drawing/LineMetrics.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace kestrov {

Label::Label(IContainer& container, const QString& name, const QPointF& position,
             const QString& caption, const QFont& font, const QColor& color)
    : QLabel(&container.ClientWidget()) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setFont(font);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
    move(container.WidgetX(position.x()), container.WidgetY(position.y()));
    SetText(caption);
}

void Label::SetText(const std::string& caption) {
    SetText(QString::fromStdString(caption));
}

void Label::SetText(const QString& caption) {
    QString lines = caption;
    // Only LF is kept as the line break, so each CR LF pair in a caption becomes a single break.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setText(lines);
    // This resizes to sizeHint, so the one-em height below decides the label's height.
    adjustSize();
}

QSize Label::sizeHint() const {
    const QSize natural = QLabel::sizeHint();
    const LineMetrics lines(font());
    if (!lines.OneEm()) {
        return natural;
    }
    // The height is the number of lines times the pitch: two lines at a pitch of 16 give 32,
    // whatever QLabel's own hint says.
    return {natural.width(), static_cast<int>(text().count(u'\n') + 1) * lines.Pitch()};
}

void Label::paintEvent(QPaintEvent* event) {
    const LineMetrics lines(font());
    if (!lines.OneEm()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QColor ink = palette().color(foregroundRole());
    painter.setPen(ink);
    // The face's own underline would fall below the line, where the label
    // ends: it is drawn along the line's last row instead.
    QFont face = font();
    face.setUnderline(false);
    painter.setFont(face);
    const QFontMetricsF metrics(face);
    const qreal underline = metrics.lineWidth();
    qreal top = 0;
    for (const QString& line : text().split(u'\n')) {
        // Each line's baseline lies at that line's top plus the metrics' baseline for this
        // screen's ratio.
        painter.drawText(QPointF(0, top + lines.Baseline(devicePixelRatioF())), line);
        if (font().underline()) {
            painter.fillRect(QRectF(0, top + lines.Pitch() - underline,
                                    metrics.horizontalAdvance(line), underline),
                             ink);
        }
        top += lines.Pitch();
    }
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void Label::mouseDoubleClickEvent(QMouseEvent*) {
    pressed_ = false;
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and then a left release inside the widget; releasing after
    // dragging off the label emits nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit Click();
    }
}

} // namespace kestrov
