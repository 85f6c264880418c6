#pragma once

#include <QFont>

namespace kestrov {

// How the lines of a label's text stack in its font. The design's Chinese
// faces, 宋体 and the windows' face, have a line exactly one em tall; the
// faces drawn in their place are taller, so lines in those faces keep the
// design's one em, with the characters' em box filling the line. Lines in
// any other face, Arial's, follow the face's own ascent and height.
class LineMetrics {
public:
    explicit LineMetrics(const QFont& font);

    // Whether the lines keep the design's one-em numbers.
    bool OneEm() const { return oneEm_; }
    // From a line's top to the next line's top, in pixels.
    int Pitch() const { return pitch_; }
    // From a line's top to its baseline, in pixels, on a device pixel's edge.
    qreal Baseline(qreal devicePixelRatio) const;

private:
    bool oneEm_;
    int pitch_;
    int ascent_;
};

} // namespace kestrov
