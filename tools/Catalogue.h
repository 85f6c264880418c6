#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace kestrov::art {

// One picture of the game: where it goes, its size in logical pixels and the
// code that draws it at that size (the renderer scales the painter for 2x).
struct Artwork {
    QString path;
    QSize size;
    bool opaque;
    bool doubled;
    std::function<void(QPainter&)> draw;
};

// Every picture, relative to resources/, file names without ".png".
std::vector<Artwork> Catalogue();

} // namespace kestrov::art
