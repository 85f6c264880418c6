#include "XFieldWindow.h"

#include "FewAreas.h"
#include "ui/drawing/PixelFill.h"
#include "ui/forms/ImageControl.h"
#include "ui/forms/PictureBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstring>

namespace kestrov {

namespace {

constexpr std::uint8_t Depth = 24;
// What one more rectangle in a put costs against its pixels, in pixels at
// one device pixel a logical one. A frame's 54 dots then go in about twenty
// rectangles, some 100 KB; joined into eight they are most of the field,
// more than the socket takes at once, and the game waits for the server.
constexpr int RequestCost = 32 * 32;
constexpr int MaxRectangles = 32;

const xcb_screen_t* ScreenNumber(const xcb_setup_t& setup, int number) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(&setup);
    for (int i = 0; i < number && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    return screens.rem > 0 ? screens.data : nullptr;
}

bool PixelsAre32Bit(const xcb_setup_t& setup) {
    const xcb_format_t* formats = xcb_setup_pixmap_formats(&setup);
    const int count = xcb_setup_pixmap_formats_length(&setup);
    return std::any_of(formats, formats + count, [](const xcb_format_t& format) {
        return format.depth == Depth && format.bits_per_pixel == 32 && format.scanline_pad == 32;
    });
}

bool RootVisualIsRgb(const xcb_screen_t& screen) {
    for (xcb_depth_iterator_t depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        const xcb_visualtype_t* visuals = xcb_depth_visuals(depths.data);
        for (int i = 0; i < xcb_depth_visuals_length(depths.data); ++i) {
            if (visuals[i].visual_id == screen.root_visual) {
                return depths.data->depth == Depth &&
                       visuals[i]._class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                       visuals[i].red_mask == 0xFF0000 && visuals[i].green_mask == 0xFF00 &&
                       visuals[i].blue_mask == 0xFF;
            }
        }
    }
    return false;
}

// The image's 32-bit pixels as the server reads them.
bool ServerTakesImagePixels(const xcb_setup_t& setup, const xcb_screen_t& screen) {
    const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    const int order = littleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    return setup.image_byte_order == order && screen.root_depth == Depth && PixelsAre32Bit(setup) &&
           RootVisualIsRgb(screen);
}

} // namespace

std::unique_ptr<XFieldWindow> XFieldWindow::Create(PictureBox& field, ImageControl& ship) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || x11->display() == nullptr) {
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(x11->connection());
    const xcb_screen_t* screen = ScreenNumber(*setup, DefaultScreen(x11->display()));
    if (screen == nullptr || !ServerTakesImagePixels(*setup, *screen)) {
        return nullptr;
    }
    return std::unique_ptr<XFieldWindow>(new XFieldWindow(field, ship, x11->connection(), *screen));
}

// No background, so the server never clears what was put before it is put
// again; of the events, only the exposures: keys and clicks go on to the
// game's window beneath.
XFieldWindow::XFieldWindow(PictureBox& field, ImageControl& ship, xcb_connection_t* connection,
                           const xcb_screen_t& screen)
    : field_(field), ship_(ship), connection_(connection), window_(xcb_generate_id(connection)),
      gc_(xcb_generate_id(connection)) {
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, XCB_EVENT_MASK_EXPOSURE,
                                    screen.default_colormap};
    xcb_create_window(
        connection_, Depth, window_, field.window()->winId(), 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual,
        XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP, values);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(connection_, gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    shipShown_ = ShipPixels(field.devicePixelRatioF());
    ship.hide();
    field.ShowThrough(this);
    field.installEventFilter(this);
    field.parentWidget()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    Place(field.devicePixelRatioF());
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
}

XFieldWindow::~XFieldWindow() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    field_.ShowThrough(nullptr);
    xcb_free_gc(connection_, gc_);
    xcb_destroy_window(connection_, window_);
    xcb_flush(connection_);
}

// Drawing outside a tick reaches the screen once the event loop gets to it.
void XFieldWindow::Changed(const QRect& pixels) {
    changed_.push_back(pixels);
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushPosted_ = false;
                Flush();
            },
            Qt::QueuedConnection);
    }
}

// The ratio comes from the field's image, which is made at the widget's: the
// widget's own asks the screen, a cost on every tick.
void XFieldWindow::Flush() {
    // Off the screen, what changed is put when the server exposes it.
    if (!field_.HasImage() || !OnScreen()) {
        changed_.clear();
        return;
    }
    const QImage& field = field_.Drawn();
    const qreal ratio = field.devicePixelRatio();
    Place(ratio);
    const QRect ship = ShipPixels(ratio);
    if (ship != shipShown_) {
        changed_.push_back(shipShown_);
        changed_.push_back(ship);
        shipShown_ = ship;
    }
    if (changed_.empty()) {
        return;
    }
    const int cost = qRound(RequestCost * ratio * ratio);
    for (const QRect& area : FewAreas::Cover(std::move(changed_), cost, MaxRectangles)) {
        Put(field, area & field.rect());
    }
    changed_.clear();
    xcb_flush(connection_);
}

bool XFieldWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        // Put at once where the field comes into view, before the server
        // shows there what lay beneath.
        if (Place(field_.devicePixelRatioF()) && OnScreen()) {
            Changed(field_.Drawn().rect());
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (watched == &field_) {
            if (field_.isVisible()) {
                xcb_map_window(connection_, window_);
            } else {
                xcb_unmap_window(connection_, window_);
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool XFieldWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_EXPOSE) {
        return false;
    }
    const auto* expose = static_cast<const xcb_expose_event_t*>(message);
    if (expose->window != window_) {
        return false;
    }
    Exposed(QRect(expose->x, expose->y, expose->width, expose->height), expose->count == 0);
    return true;
}

bool XFieldWindow::Place(qreal ratio) {
    const QPoint corner = field_.mapTo(field_.window(), field_.ClientOrigin());
    const QRect placed(corner * ratio, field_.ClientRect().size() * ratio);
    if (placed == placed_) {
        return false;
    }
    placed_ = placed;
    const std::uint32_t values[] = {
        static_cast<std::uint32_t>(placed.x()), static_cast<std::uint32_t>(placed.y()),
        static_cast<std::uint32_t>(placed.width()), static_cast<std::uint32_t>(placed.height())};
    xcb_configure_window(connection_, window_,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         values);
    return true;
}

bool XFieldWindow::OnScreen() const {
    return field_.isVisible() && field_.geometry().intersects(field_.parentWidget()->rect());
}

QRect XFieldWindow::ShipPixels(qreal ratio) {
    const QPoint corner = ship_.pos() - field_.ClientOrigin();
    return QRect(corner * ratio, ShipPicture(ratio).size());
}

// Drawn as the ship's own widget would draw it on the field at this ratio,
// and again whenever the field's image changes its ratio: the picture for a
// ratio of 1.5 is the double-size one, scaled.
const QImage& XFieldWindow::ShipPicture(qreal ratio) {
    if (shipPicture_.isNull() || shipRatio_ != ratio) {
        const QPixmap& picture = ship_.PictureAt(ratio);
        shipPicture_ = QImage((picture.deviceIndependentSize() * ratio).toSize(),
                              QImage::Format_ARGB32_Premultiplied);
        shipPicture_.setDevicePixelRatio(ratio);
        shipPicture_.fill(Qt::transparent);
        QPainter painter(&shipPicture_);
        painter.drawPixmap(0, 0, picture);
        shipRatio_ = ratio;
    }
    return shipPicture_;
}

// The field's image is made when the field first shows on the screen.
void XFieldWindow::Exposed(const QRect& pixels, bool last) {
    if (!OnScreen()) {
        return;
    }
    field_.Drawn();
    changed_.push_back(pixels);
    if (last) {
        Flush();
    }
}

// Whole rows of the image go as they are; a part of a row, or what lies
// under the ship, goes through a copy, kept for the next tick's ship of
// the same size. The ship is blended in by hand: a
// painter's set-up costs more than the rest of a steering tick.
void XFieldWindow::Put(const QImage& field, const QRect& pixels) {
    if (pixels.isEmpty()) {
        return;
    }
    if (pixels.width() == field.width() && !pixels.intersects(shipShown_)) {
        PutRows(field.constScanLine(pixels.top()), pixels, field.bytesPerLine());
        return;
    }
    if (part_.size() != pixels.size()) {
        part_ = QImage(pixels.size(), QImage::Format_RGB32);
    }
    const int rowBytes = pixels.width() * 4;
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(part_.scanLine(y), field.constScanLine(pixels.top() + y) + pixels.left() * 4,
                    rowBytes);
    }
    PixelFill::Over(part_, shipShown_.topLeft() - pixels.topLeft(), shipPicture_);
    PutRows(part_.constBits(), pixels, part_.bytesPerLine());
}

void XFieldWindow::PutRows(const uchar* bits, const QRect& pixels, int bytesPerLine) {
    constexpr int HeaderBytes = 24;
    if (maxRequestBytes_ == 0) {
        const std::uint32_t words = xcb_get_maximum_request_length(connection_);
        maxRequestBytes_ = static_cast<int>(std::min<std::uint32_t>(words, 1 << 22) * 4);
    }
    const int rowsPerRequest = std::max(1, (maxRequestBytes_ - HeaderBytes) / bytesPerLine);
    for (int row = 0; row < pixels.height(); row += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, pixels.height() - row);
        xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                      static_cast<std::uint16_t>(pixels.width()), static_cast<std::uint16_t>(rows),
                      static_cast<std::int16_t>(pixels.x()),
                      static_cast<std::int16_t>(pixels.y() + row), 0, Depth,
                      static_cast<std::uint32_t>(rows * bytesPerLine), bits + row * bytesPerLine);
    }
}

} // namespace kestrov
