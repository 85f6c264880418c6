#pragma once

#include "ui/forms/IClientView.h"

#include <QAbstractNativeEventFilter>
#include <QImage>
#include <QObject>
#include <QRect>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace kestrov {

class ImageControl;
class PictureBox;

// The field's client area on an X server: a child window of the game's own
// whose pixels the game puts from the field's image, with the ship
// composited over them in the same request. Qt's shared-memory repaint waits
// for the server before it reuses the memory it sent, a wait on every
// steering tick; a put of the pixels themselves waits for nothing. The ship
// widget stays where the game moves it, hidden: it is drawn here.
class XFieldWindow : public QObject, public IClientView, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    // Null where the server's pixels are not the image's: 32-bit, 8 bits a
    // colour, in the machine's byte order.
    static std::unique_ptr<XFieldWindow> Create(PictureBox& field, ImageControl& ship);
    ~XFieldWindow() override;

    void Changed(const QRect& pixels) override;
    // Puts what changed since the last put and the ship where it moved.
    void Flush() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    XFieldWindow(PictureBox& field, ImageControl& ship, xcb_connection_t* connection,
                 const xcb_screen_t& screen);

    // Over the field's client area, in the top-level window's device pixels;
    // whether it moved.
    bool Place(qreal ratio);
    bool OnScreen() const;
    QRect ShipPixels(qreal ratio);
    // The ship at the field image's device pixel ratio, ready to blend.
    const QImage& ShipPicture(qreal ratio);
    void Exposed(const QRect& pixels, bool last);
    void Put(const QImage& field, const QRect& pixels);
    void PutRows(const uchar* bits, const QRect& pixels, int bytesPerLine);

    PictureBox& field_;
    ImageControl& ship_;
    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_gcontext_t gc_;
    int maxRequestBytes_ = 0;
    QImage shipPicture_;
    qreal shipRatio_ = 0;
    QImage part_;
    QRect placed_;
    QRect shipShown_;
    std::vector<QRect> changed_;
    bool flushPosted_ = false;
};

} // namespace kestrov
