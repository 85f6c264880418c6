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

    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IContainer& container_;
    QPixmap picture_;
};

} // namespace kestrov
