#pragma once

#include <QCursor>
#include <QPixmap>
#include <QString>

namespace kestrov::Pictures {

inline const QString Title = QStringLiteral(":/pictures/logo.rgb32");
inline const QString Ship = QStringLiteral(":/pictures/plane.png");
inline const QString Celebration = QStringLiteral(":/pictures/celebration.png");
inline const QString Hand = QStringLiteral(":/pictures/hand.png");
inline const QString Icon = QStringLiteral(":/icons/kestrov.png");

// A picture at its own logical size, taken from the double-size drawing on a
// screen of more than one device pixel per logical pixel. A picture that is
// missing gives an empty pixmap.
QPixmap Load(const QString& path, qreal devicePixelRatio);

// The pointing hand of the links, fingertip on the hot spot; the system's
// hand when the picture is missing.
QCursor HandCursor(qreal devicePixelRatio);

} // namespace kestrov::Pictures
