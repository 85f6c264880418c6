#pragma once

#include <QString>
#include <ostream>

// Lets failed expectations on Qt's strings print the text itself.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
