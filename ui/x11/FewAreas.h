#pragma once

#include <QRect>
#include <vector>

namespace kestrov {

// A few rectangles that together cover many small ones, for sending pixels
// to the screen: every rectangle sent costs a request besides its pixels, and
// a frame's hundred dots sent one by one cost more in requests than in
// pixels, while their bounding box would send the whole field.
class FewAreas {
public:
    // requestCost: what one more rectangle costs, in pixels sent. At most
    // maxCount rectangles; every pixel of the areas is covered.
    static std::vector<QRect> Cover(std::vector<QRect> areas, int requestCost, int maxCount);
};

} // namespace kestrov
