#pragma once

#include <QImage>
#include <QRect>
#include <vector>

namespace kestrov::testing {

// The result panel as the design lays it out, in logical pixels of
// TitleFace's 596 x 496 inner area, with the medal's own picture: a
// reference for a picture of the panel that owes nothing to the widgets.
struct PanelReference {
    struct Band {
        const char* label;
        QRect area;
    };

    // The medal: design (600, 600) inside the panel, which stands at
    // (240, 240) inside the face, in twips; 137 x 137 pixels.
    static QRect Medal() { return {56, 56, 137, 137}; }
    // Each label's design corner with room for its text to the right and
    // below, short of the next control and within the panel, whose right
    // and bottom edges are at 585 and 481.
    static std::vector<Band> LabelBands();

    // The medal's picture as it shows on black at the device pixel ratio.
    static QImage MedalOnBlack(int ratio);
    // Pixels of the medal's area that are more than one step off the medal
    // on black, and pixels outside the medal and the bands that are not
    // black; the picture is in device pixels at the given ratio.
    static int MedalMismatches(const QImage& picture, int ratio);
    static int StrayPixels(const QImage& picture, int ratio);
    // Whether any pixel of the logical rectangle is white: text.
    static bool HasWhite(const QImage& picture, const QRect& logical, int ratio);
};

} // namespace kestrov::testing
