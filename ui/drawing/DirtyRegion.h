#pragma once

#include <QRect>
#include <QRegion>
#include <vector>

namespace kestrov {

// Collects the many small rectangles a frame of dots dirties and hands the
// window one region for all of them. Asking the window to update each dot
// alone costs a merge with every dot before it; here the rectangles are cut
// into bands of equal height and joined from left to right and top to
// bottom, an order in which a region grows by appending.
class DirtyRegion {
public:
    static constexpr int BandHeight = 8;

    void Add(const QRect& area);
    bool IsEmpty() const { return areas_.empty(); }
    // Covers every rectangle added within the bounds, and at most the bands
    // they touch.
    QRegion Region(const QRect& bounds) const;
    void Clear() { areas_.clear(); }

private:
    std::vector<QRect> areas_;
};

} // namespace kestrov
