#pragma once

#include <QFont>
#include <QString>

namespace kestrov::art {

inline const QString LatinFamily = QStringLiteral("Liberation Sans");
inline const QString ChineseSansFamily = QStringLiteral("Noto Sans CJK SC");
inline const QString ChineseSerifFamily = QStringLiteral("Noto Serif CJK SC");

// A font of an installed family; stops the program when the family is
// missing, because a substitute would silently change the committed pictures.
QFont ArtFont(const QString& family, int pixelSize, QFont::Weight weight);

} // namespace kestrov::art
