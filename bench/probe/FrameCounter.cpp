// Counts, from outside, the frames a window puts on the screen: it listens
// to the X server's damage reports for the window, takes the reports that
// come within a few milliseconds of each other as one repaint, and counts
// the repaints that spread over the field, not just the sprite's corner.
// Usage: kestrov_frame_counter NAME SECONDS
// Prints "<frames> <milliseconds from the first frame to the last>".
#include "RepaintGroups.h"
#include "XScreen.h"

#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <poll.h>

namespace {

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrov_frame_counter NAME SECONDS\n";
        return 2;
    }
    const kestrov::probe::XScreen screen;
    Display* display = screen.Raw();
    int eventBase = 0;
    int errorBase = 0;
    const auto window = screen.FindWindow(argv[1]);
    if (!window || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::cerr << "kestrov_frame_counter: no window or no damage extension\n";
        return 2;
    }
    const Damage damage = XDamageCreate(display, *window, XDamageReportRawRectangles);
    XSync(display, False);

    kestrov::probe::RepaintGroups groups;
    const auto end = Clock::now() + std::chrono::duration<double>(std::atof(argv[2]));
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < end) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == eventBase + XDamageNotify) {
                const auto& report = reinterpret_cast<const XDamageNotifyEvent&>(event);
                const XRectangle& area = report.area;
                // Creating the damage object reports the whole window once;
                // no frame repaints the menu bar.
                if (area.width == report.geometry.width && area.height == report.geometry.height) {
                    continue;
                }
                groups.Add(QRect(area.x, area.y, area.width, area.height), report.timestamp);
            }
        }
        poll(&connection, 1, 5);
    }
    groups.Close();
    XDamageDestroy(display, damage);
    std::cout << groups.Frames() << ' ' << groups.SpanMs() << '\n';
    return 0;
}
