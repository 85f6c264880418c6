#pragma once

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Lets failed expectations on Qt's strings print the text itself.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Geometry in failure messages, as Qt's debug output writes it.
inline std::ostream& operator<<(std::ostream& out, const QRect& rect) {
    return out << "QRect(" << rect.x() << "," << rect.y() << " " << rect.width() << "x"
               << rect.height() << ")";
}

inline std::ostream& operator<<(std::ostream& out, const QSize& size) {
    return out << "QSize(" << size.width() << ", " << size.height() << ")";
}

inline std::ostream& operator<<(std::ostream& out, const QPointF& point) {
    return out << "QPointF(" << point.x() << "," << point.y() << ")";
}
