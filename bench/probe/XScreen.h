#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <X11/Xlib.h>
#include <optional>
#include <string>

namespace kestrov::probe {

// The X screen as an outside observer sees it: which top-level windows are
// mapped, and what their pixels show right now. It never talks to the
// observed program, only to the X server.
class XScreen {
public:
    XScreen();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    Display* Raw() const { return display_; }

    // The viewable top-level window with this exact name, if one is mapped.
    std::optional<Window> FindWindow(const std::string& name) const;
    // The window's top-left corner in screen coordinates.
    QPoint Origin(Window window) const;
    // 0xRRGGBB of what the screen shows at a point of the window.
    unsigned long Pixel(Window window, QPoint point) const;
    // What the screen shows in a rectangle of the window.
    QImage Grab(Window window, const QRect& rect) const;

private:
    bool IsMapped(Window window) const;
    std::string Name(Window window) const;

    Display* display_;
};

} // namespace kestrov::probe
