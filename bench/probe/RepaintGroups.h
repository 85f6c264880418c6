#pragma once

#include <QRect>

namespace kestrov::probe {

// The damage reports of one window, grouped into repaints: reports that come
// within a few milliseconds of each other belong to one repaint. A repaint
// that spreads over the field is a frame; the steering tick's repaint covers
// only the sprite's old and new places, a few dozen pixels.
class RepaintGroups {
public:
    static constexpr int FrameSpanPx = 100;
    static constexpr unsigned long RepaintGapMs = 3;

    // A damaged area of the window at the server's time in milliseconds.
    void Add(const QRect& area, unsigned long timeMs);
    // Ends the repaint that is still open.
    void Close();

    int Frames() const { return frames_; }
    // From the first frame to the last, in the server's milliseconds.
    unsigned long SpanMs() const { return frames_ == 0 ? 0 : lastFrame_ - firstFrame_; }

private:
    bool open_ = false;
    QRect bounds_;
    unsigned long last_ = 0;
    unsigned long firstFrame_ = 0;
    unsigned long lastFrame_ = 0;
    int frames_ = 0;
};

} // namespace kestrov::probe
