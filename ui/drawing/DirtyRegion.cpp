/*
 * Merges the collected rectangles into one region. Each rectangle is cut into 8-pixel bands, and
 * the spans are sorted by band, then by left edge. Spans in the same band that touch or overlap
 * are joined, and each result is appended clipped to the bounds.
 */
#include "DirtyRegion.h"

#include <algorithm>
#include <tuple>

namespace kestrov {

namespace {

// Floor division, for rectangles above the origin.
int BandOf(int y) {
    // For y = -1 this gives band -1 where truncating division gives 0; y = -8 gives -1 and y = -9
    // gives -2.
    return y >= 0 ? y / DirtyRegion::BandHeight
                  : -((-y + DirtyRegion::BandHeight - 1) / DirtyRegion::BandHeight);
}

struct Span {
    int band, left, right;
    bool operator<(const Span& other) const {
        // Band first, then left edge: the top-to-bottom, left-to-right order that the joining loop
        // relies on.
        return std::tie(band, left) < std::tie(other.band, other.left);
    }
};

} // namespace

void DirtyRegion::Add(const QRect& area) {
    if (!area.isEmpty()) {
        areas_.push_back(area);
    }
}

QRegion DirtyRegion::Region(const QRect& bounds) const {
    std::vector<Span> spans;
    for (const QRect& area : areas_) {
        for (int band = BandOf(area.top()); band <= BandOf(area.bottom()); ++band) {
            spans.push_back({band, area.left(), area.right()});
        }
    }
    std::sort(spans.begin(), spans.end());
    QRegion region;
    auto append = [&](const Span& span) {
        // Each span covers its band's full height, so the region can reach up to 7 rows past a
        // rectangle.
        const QRect rect(QPoint(span.left, span.band * BandHeight),
                         QPoint(span.right, span.band * BandHeight + BandHeight - 1));
        region += rect.intersected(bounds);
    };
    for (std::size_t i = 0; i < spans.size();) {
        Span joined = spans[i];
        for (++i;
             i < spans.size() && spans[i].band == joined.band && spans[i].left <= joined.right + 1;
             ++i) {
            joined.right = std::max(joined.right, spans[i].right);
        }
        append(joined);
    }
    return region;
}

} // namespace kestrov
