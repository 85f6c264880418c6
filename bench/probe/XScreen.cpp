/*
 * Opens the default X display once per object and answers questions about top-level windows and
 * screen pixels through it. FindWindow walks the root window's direct children for a viewable one
 * with an exact name. Pixel and Grab use Origin to turn a window point into root coordinates and
 * read from the root window, so they return what is on screen there, overlapping windows included.
 * X errors go to a handler that ignores them, so a failed request leaves its output values as they
 * were initialised.
 */
#include "XScreen.h"

#include <X11/Xutil.h>
#include <stdexcept>

namespace kestrov::probe {

namespace {

// A window may vanish between two requests; that is no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

XScreen::XScreen() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) {
        throw std::runtime_error("no X display");
    }
    XSetErrorHandler(IgnoreErrors);
}

XScreen::~XScreen() {
    XCloseDisplay(display_);
}

std::optional<Window> XScreen::FindWindow(const std::string& name) const {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only the root's direct children are searched; deeper windows are never matched.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Window> found;
    // The first match in XQueryTree's order wins, and the loop stops there.
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (IsMapped(children[i]) && Name(children[i]) == name) {
            found = children[i];
        }
    }
    XFree(children);
    return found;
}

QPoint XScreen::Origin(Window window) const {
    int x = 0;
    int y = 0;
    Window child = 0;
    // On failure x and y keep their zero starting values, so the origin reads as 0,0.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y};
}

// Read from the root window, so the pixel is what the screen shows.
unsigned long XScreen::Pixel(Window window, QPoint point) const {
    const QPoint at = Origin(window) + point;
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), at.x(), at.y(), 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    // The low 24 bits are kept as 0xRRGGBB, to compare with a colour given in that form.
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

QImage XScreen::Grab(Window window, const QRect& rect) const {
    const QPoint at = Origin(window) + rect.topLeft();
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), at.x(), at.y(), rect.width(),
                              rect.height(), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    QImage copy(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            // Alpha is forced opaque because the X pixel value carries none.
            copy.setPixel(x, y, static_cast<QRgb>(XGetPixel(image, x, y) | 0xFF000000));
        }
    }
    XDestroyImage(image);
    return copy;
}

bool XScreen::IsMapped(Window window) const {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

std::string XScreen::Name(Window window) const {
    char* name = nullptr;
    // An unnamed window yields an empty string, so it never matches a non-empty name.
    if (XFetchName(display_, window, &name) == 0 || name == nullptr) {
        return {};
    }
    std::string copy(name);
    XFree(name);
    return copy;
}

} // namespace kestrov::probe
