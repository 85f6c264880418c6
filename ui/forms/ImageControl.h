#pragma once

#include "IContainer.h"
#include "core/Controls.h"

#include <QPixmap>
#include <QWidget>

namespace kestrov {

// An image control: a picture at its own size, placed in its container's
// units (field units inside Field). Its transparent pixels show whatever
// the container has drawn beneath.
class ImageControl : public QWidget, public IImage {
    Q_OBJECT
public:
    ImageControl(IContainer& container, const QString& name, const QRectF& design,
                 const QString& picturePath);

    void SetLeft(float left) override;
    void SetTop(float top) override;

    // The picture at the control's device pixel ratio.
    const QPixmap& Picture() { return PictureAt(devicePixelRatioF()); }
    // The picture for a screen of the given device pixel ratio, loaded again
    // when the ratio changes, as it does when the window moves to a screen
    // of another density.
    const QPixmap& PictureAt(qreal ratio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IContainer& container_;
    QString picturePath_;
    QPixmap picture_;
};

} // namespace kestrov
