/*
 * A word-wrapping label set to its design rectangle in container units. Its text is split into
 * paragraphs at LF, after CR LF is joined, and each paragraph is laid out by QTextLayout at the
 * contents width. Lines sit a fixed LineMetrics pitch apart. Painting, the line list and the text
 * height all go through LayOut, so they agree on where lines break.
 */
#include "WrappedLabel.h"

#include "ui/drawing/LineMetrics.h"

#include <QPainter>
#include <QTextLayout>

namespace kestrov {

WrappedLabel::WrappedLabel(IContainer& container, const QString& name, const QRectF& design,
                           const QFont& font)
    : QLabel(&container.ClientWidget()) {
    setObjectName(name);
    setFont(font);
    setGeometry(container.WidgetRect(design));
}

QStringList WrappedLabel::Paragraphs() const {
    // This works on a copy, because text() is const; an empty text still gives one empty
    // paragraph.
    return QString(text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
}

// Lays out one paragraph from top; returns the top of the next paragraph.
// Each baseline sits where the own font's lines put it below its line's top.
int WrappedLabel::LayOut(QTextLayout& layout, int top) const {
    const LineMetrics metrics(font());
    const qreal baseline = metrics.Baseline(devicePixelRatioF());
    layout.setFont(font());
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(contentsRect().width());
        // setPosition takes the line's top, so the ascent is taken off to put the baseline at top
        // plus the metrics' baseline.
        line.setPosition(QPointF(0, top + baseline - line.ascent()));
        top += metrics.Pitch();
    }
    layout.endLayout();
    return top;
}

QStringList WrappedLabel::Lines() const {
    QStringList lines;
    for (const QString& paragraph : Paragraphs()) {
        QTextLayout layout(paragraph);
        LayOut(layout, 0);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

int WrappedLabel::TextHeight() const {
    // Each wrapped line adds one pitch, the same step LayOut moves top by, so this matches the
    // painted height.
    return static_cast<int>(Lines().size()) * LineMetrics(font()).Pitch();
}

void WrappedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QPoint origin = contentsRect().topLeft();
    int top = 0;
    for (const QString& paragraph : Paragraphs()) {
        QTextLayout layout(paragraph);
        top = LayOut(layout, top);
        layout.draw(&painter, origin);
    }
}

} // namespace kestrov
