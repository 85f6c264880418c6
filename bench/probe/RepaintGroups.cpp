/*
 * Reports merge into one bounding rectangle while each comes within RepaintGapMs of the previous
 * one. A closed group counts as a frame only when it is wider or taller than FrameSpanPx.
 */
#include "RepaintGroups.h"

namespace kestrov::probe {

void RepaintGroups::Add(const QRect& area, unsigned long timeMs) {
    if (open_ && timeMs - last_ > RepaintGapMs) {
        Close();
    }
    bounds_ = open_ ? bounds_.united(area) : area;
    open_ = true;
    last_ = timeMs;
}

void RepaintGroups::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    if (bounds_.width() <= FrameSpanPx && bounds_.height() <= FrameSpanPx) {
        return;
    }
    if (frames_ == 0) {
        firstFrame_ = last_;
    }
    lastFrame_ = last_;
    ++frames_;
}

} // namespace kestrov::probe
