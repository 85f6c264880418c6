#pragma once

#include "IClientView.h"
#include "IContainer.h"
#include "core/Controls.h"
#include "ui/drawing/DirtyRegion.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace kestrov {

// A picture box with the default single border and its sunken 2-pixel edge.
// Everything drawn on it goes into an off-screen image of its client area at
// the screen's device pixel ratio, and the screen is refreshed from that
// image, so a frame of many dots reaches the screen as one finished picture.
// The image is made when something is first drawn or read; until then the
// box shows its background and picture directly, which costs no memory.
class PictureBox : public QWidget, public IPictureBox, public IContainer {
    Q_OBJECT
public:
    static constexpr int BorderWidth = 2;

    // The design rectangle is in the container's units.
    PictureBox(IContainer& container, const QString& name, const QRectF& design);

    void SetLeft(float left) override;
    float Width() const override;
    float Height() const override;
    void SetWidth(float width) override;
    void SetHeight(float height) override;
    void SetBackColor(Int32 color) override;
    void SetScale(float x1, float y1, float x2, float y2) override;
    void SetDotSize(Int16 pixels) override;
    void Clear() override;
    void DrawDot(float x, float y, Int32 color) override;
    void ShowTitlePicture() override;
    void ClearPicture() override;

    float ScaleWidth() const;
    float ScaleHeight() const;
    // The client area inside the border, in this widget's coordinates.
    QRect ClientRect() const;
    // The drawn contents; whoever paints on it calls update() afterwards.
    QImage& Image();
    // The drawn contents, to read.
    const QImage& Drawn();
    bool HasPicture() const { return !picture_.isNull(); }
    bool HasImage() const { return !image_.isNull(); }
    // Once the image is made, what is drawn on it is shown by the view instead
    // of this widget; null for this widget again.
    void ShowThrough(IClientView* view) { view_ = view; }

    QWidget& ClientWidget() override { return *this; }
    QPoint ClientOrigin() const override { return {BorderWidth, BorderWidth}; }
    UnitScale ClientScale() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Corners {
        float x1, y1, x2, y2;
    };

    // Makes the image match the client area and the screen; a new image
    // holds the background and the picture only.
    void EnsureImage();
    // Back to background and picture, if there is an image.
    void ClearImage();
    void FillImage();
    // Back to background where dots were drawn since the image was filled.
    void EraseInk();
    void UpdateClient(const QRect& area);
    void UpdateDirty();
    // Pixels of the image, at its device pixel ratio.
    void UpdateImagePixels(const QRect& pixels);
    void PaintBackground(QPainter& painter) const;

    IContainer& container_;
    QColor backColor_;
    QPixmap picture_;
    std::optional<Corners> userScale_;
    int dotSize_ = 1;
    QImage image_;
    // Where dots were drawn since the last fill, while nothing else drew; in
    // the image's pixels.
    std::vector<QRect> inked_;
    bool inkKnown_ = true;
    DirtyRegion dirty_;
    IClientView* view_ = nullptr;
};

} // namespace kestrov
