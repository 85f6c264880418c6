#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace kestrov::testing {

// The font a control of the design shows its text in: a face and its pixel
// size (the design's points at 96 dpi); an empty face for the window's
// default font, no face for a control without text.
struct DesignFont {
    const char* face;
    int pixelSize;
    bool bold;
};

inline constexpr DesignFont WindowFont{"", 0, false};
inline constexpr DesignFont NoText{nullptr, 0, false};

// A control of the design: its rectangle in logical pixels (twips / 15)
// inside its container (empty for the window itself), an empty size for a
// label that sizes itself to its text, and its font.
struct DesignControl {
    const char* name;
    const char* container;
    QRect geometry;
    DesignFont font;
};

// Holds every control of the table against the live widget of that name.
void ExpectDesignLayout(const QWidget& window, const std::vector<DesignControl>& controls);

} // namespace kestrov::testing
