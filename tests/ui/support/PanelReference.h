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
    // A label as the layout sets its type: from its design corner, one em a
    // line, the characters' em box filling the line: its baseline 0.88 em
    // below the line's top and its descent the 0.12 em below that.
    struct Lines {
        const char* label;
        QPoint corner;
        int em;
        int count;

        // A line's top and its baseline, in device rows at the ratio; the
        // baseline plus the descent is the next line's top.
        int Top(int line, int ratio) const { return (corner.y() + line * em) * ratio; }
        int Baseline(int line, int ratio) const;
    };

    // The panel's right edge inside the face.
    static constexpr int PanelRight = 585;

    // The medal: design (600, 600) inside the panel, which stands at
    // (240, 240) inside the face, in twips; 137 x 137 pixels.
    static QRect Medal() { return {56, 56, 137, 137}; }
    // The result's labels, the identifier on its two lines.
    static std::vector<Lines> LabelLines();
    // Each label's lines, with room for its text to the right up to the
    // panel's right edge.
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
    // The device rows of the logical rectangle that hold any pixel that is
    // not black: ink, top to bottom.
    static std::vector<int> InkRows(const QImage& picture, const QRect& logical, int ratio);
};

} // namespace kestrov::testing
