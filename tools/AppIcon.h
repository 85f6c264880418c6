#pragma once

class QPainter;

namespace kestrov::art {

// The application icon: the warship on a rounded tile of deep space, drawn in
// a 64 x 64 box. resources/icons/hicolor/scalable/apps/kestrov.svg is the same
// drawing by hand; keep the two alike.
class AppIcon {
public:
    // detailed: stars and nebula on the tile; small sizes leave them out.
    static void Draw(QPainter& painter, bool detailed);
};

} // namespace kestrov::art
