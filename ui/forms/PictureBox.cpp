#include "PictureBox.h"

#include "ui/drawing/Pictures.h"
#include "ui/drawing/PixelFill.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace kestrov {

namespace {

QColor FromRGB(Int32 color) {
    const std::int32_t packed = color.Value();
    return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF);
}

} // namespace

PictureBox::PictureBox(IContainer& container, const QString& name, const QRectF& design)
    : QWidget(&container.ClientWidget()), container_(container),
      backColor_(palette().color(QPalette::Button)) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted here, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(container.WidgetRect(design));
}

void PictureBox::SetLeft(float left) {
    move(container_.WidgetX(left), y());
}

float PictureBox::Width() const {
    return container_.ClientScale().PixelsToWidth(width());
}

float PictureBox::Height() const {
    return container_.ClientScale().PixelsToHeight(height());
}

void PictureBox::SetWidth(float width) {
    resize(qRound(container_.ClientScale().WidthToPixels(width)), height());
}

void PictureBox::SetHeight(float height) {
    resize(width(), qRound(container_.ClientScale().HeightToPixels(height)));
}

void PictureBox::SetBackColor(Int32 color) {
    backColor_ = FromRGB(color);
    inkKnown_ = false;
    Clear();
}

void PictureBox::SetScale(float x1, float y1, float x2, float y2) {
    userScale_ = Corners{x1, y1, x2, y2};
}

void PictureBox::SetDotSize(Int16 pixels) {
    dotSize_ = pixels.Value();
}

// A frame clears the field and draws 54 dots: erasing the last frame's dots
// costs a fraction of filling the whole image.
void PictureBox::Clear() {
    if (inkKnown_ && picture_.isNull()) {
        EraseInk();
    } else {
        ClearImage();
        if (image_.isNull()) {
            UpdateClient(ClientRect());
        } else {
            UpdateImagePixels(image_.rect());
        }
    }
}

void PictureBox::DrawDot(float x, float y, Int32 color) {
    EnsureImage();
    const UnitScale scale = ClientScale();
    const qreal ratio = image_.devicePixelRatio();
    const QPointF centre(scale.ToPixelX(x) * ratio, scale.ToPixelY(y) * ratio);
    const QRect dot = PixelFill::Dot(image_, centre, dotSize_ * ratio, FromRGB(color).rgb());
    if (!dot.isEmpty()) {
        inked_.push_back(dot);
        UpdateImagePixels(dot);
    }
}

void PictureBox::ShowTitlePicture() {
    picture_ = Pictures::Load(Pictures::Title, devicePixelRatioF());
    inkKnown_ = false;
    Clear();
}

void PictureBox::ClearPicture() {
    picture_ = QPixmap();
    inkKnown_ = false;
    Clear();
}

float PictureBox::ScaleWidth() const {
    return ClientScale().ScaleWidth();
}

float PictureBox::ScaleHeight() const {
    return ClientScale().ScaleHeight();
}

QRect PictureBox::ClientRect() const {
    return rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
}

// Whoever holds the image may draw anywhere on it.
QImage& PictureBox::Image() {
    EnsureImage();
    inkKnown_ = false;
    return image_;
}

const QImage& PictureBox::Drawn() {
    EnsureImage();
    return image_;
}

UnitScale PictureBox::ClientScale() const {
    const QSize client = ClientRect().size();
    if (userScale_) {
        return UnitScale(userScale_->x1, userScale_->y1, userScale_->x2, userScale_->y2, client);
    }
    return UnitScale::Twips(client);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!ClientRect().contains(event->rect())) {
        qDrawWinPanel(&painter, rect(), palette(), true);
    }
    painter.setClipRect(ClientRect(), Qt::IntersectClip);
    painter.translate(ClientRect().topLeft());
    if (image_.isNull()) {
        PaintBackground(painter);
        return;
    }
    EnsureImage();
    // The screen's paint engine may keep a reference to what it drew last;
    // drawing a view of the pixels keeps the next dot from copying the image.
    QImage view(image_.constBits(), image_.width(), image_.height(), image_.bytesPerLine(),
                image_.format());
    view.setDevicePixelRatio(image_.devicePixelRatio());
    // A frame repaints a hundred small dots: each is copied on its own rather
    // than the whole image through a clip of them all.
    const qreal ratio = view.devicePixelRatio();
    for (const QRect& area : event->region()) {
        const QRect client = area.intersected(ClientRect()).translated(-ClientOrigin());
        const QRectF source(client.x() * ratio, client.y() * ratio, client.width() * ratio,
                            client.height() * ratio);
        painter.drawImage(QRectF(client), view, source);
    }
}

// Drawing never touches the border, whose repaint costs more than a frame's
// dots. What a frame draws reaches the window as one region once the frame
// has been drawn, before the window repaints.
void PictureBox::UpdateClient(const QRect& area) {
    const QRect inside = area.intersected(ClientRect());
    if (inside.isEmpty()) {
        return;
    }
    if (dirty_.IsEmpty()) {
        QMetaObject::invokeMethod(this, &PictureBox::UpdateDirty, Qt::QueuedConnection);
    }
    dirty_.Add(inside);
}

void PictureBox::UpdateDirty() {
    update(dirty_.Region(ClientRect()));
    dirty_.Clear();
}

void PictureBox::UpdateImagePixels(const QRect& pixels) {
    if (view_ != nullptr) {
        view_->Changed(pixels);
        return;
    }
    const qreal ratio = image_.devicePixelRatio();
    const QRectF logical(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                         pixels.height() / ratio);
    UpdateClient(logical.toAlignedRect().translated(ClientOrigin()));
}

void PictureBox::EnsureImage() {
    const qreal ratio = devicePixelRatioF();
    if (image_.size() != ClientRect().size() * ratio || image_.devicePixelRatio() != ratio) {
        image_ = QImage(ClientRect().size() * ratio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
        FillImage();
    }
}

// In place: a frame clears the field, and a new image every time would cost
// an allocation and, for a moment, a second image.
void PictureBox::ClearImage() {
    if (!image_.isNull()) {
        EnsureImage();
        FillImage();
    }
}

void PictureBox::FillImage() {
    QPainter painter(&image_);
    PaintBackground(painter);
    inked_.clear();
    inkKnown_ = true;
}

void PictureBox::EraseInk() {
    for (const QRect& dot : inked_) {
        PixelFill::Rect(image_, dot, backColor_.rgb());
        UpdateImagePixels(dot);
    }
    inked_.clear();
}

void PictureBox::PaintBackground(QPainter& painter) const {
    painter.fillRect(QRect(QPoint(0, 0), ClientRect().size()), backColor_);
    if (!picture_.isNull()) {
        painter.drawPixmap(0, 0, picture_);
    }
}

} // namespace kestrov
