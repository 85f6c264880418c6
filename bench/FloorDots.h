#pragma once

#include <QPainter>
#include <QRandomGenerator>
#include <QWidget>

namespace kestrov::bench {

// 54 yellow dots on black at new places on every repaint: the frame of the
// toolkit's floor, without the game's rules.
class FloorDots : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(247, 228, 2));
        QRandomGenerator& random = *QRandomGenerator::global();
        for (int dot = 0; dot < 54; ++dot) {
            painter.drawEllipse(QRectF(random.bounded(width()), random.bounded(height()), 8, 8));
        }
    }
};

} // namespace kestrov::bench
