#pragma once

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace kestrov::art {

// Text as an outline centred on a point, so it scales crisply with the
// painter and can be filled with gradients and stroked for glows.
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre);

} // namespace kestrov::art
