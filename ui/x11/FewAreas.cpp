#include "FewAreas.h"

#include <algorithm>
#include <limits>

namespace kestrov {

namespace {

qint64 Area(const QRect& rect) {
    return qint64(rect.width()) * rect.height();
}

// What joining two rectangles sends beyond their own pixels.
qint64 Waste(const QRect& a, const QRect& b) {
    return Area(a | b) - Area(a) - Area(b);
}

// Consecutive rectangles, in the order of their tops, joined in groups so
// that no more than maxCount are left.
std::vector<QRect> JoinInGroups(const std::vector<QRect>& rects, int maxCount) {
    const std::size_t group = (rects.size() + maxCount - 1) / maxCount;
    std::vector<QRect> joined;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i % group == 0) {
            joined.push_back(rects[i]);
        } else {
            joined.back() |= rects[i];
        }
    }
    return joined;
}

} // namespace

// From the top down, each area joins the rectangle it wastes least on, when
// that waste costs less than a request of its own.
std::vector<QRect> FewAreas::Cover(std::vector<QRect> areas, int requestCost, int maxCount) {
    std::erase_if(areas, [](const QRect& area) { return area.isEmpty(); });
    std::sort(areas.begin(), areas.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    std::vector<QRect> rects;
    for (const QRect& area : areas) {
        qint64 least = std::numeric_limits<qint64>::max();
        QRect* best = nullptr;
        for (QRect& rect : rects) {
            const qint64 waste = Waste(rect, area);
            if (waste < least) {
                least = waste;
                best = &rect;
            }
        }
        if (best != nullptr && least <= requestCost) {
            *best |= area;
        } else {
            rects.push_back(area);
        }
    }
    if (rects.size() > static_cast<std::size_t>(maxCount)) {
        std::sort(rects.begin(), rects.end(),
                  [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        return JoinInGroups(rects, maxCount);
    }
    return rects;
}

} // namespace kestrov
