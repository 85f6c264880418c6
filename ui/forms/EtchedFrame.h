#pragma once

#include "IContainer.h"

#include <QWidget>

namespace kestrov {

// A frame with the etched border of the design: a grey line with a white
// line inside it, and the caption set into the top line. Its controls are
// placed in twips from its outer top-left corner, caption included, whatever
// the widget style draws for group boxes.
class EtchedFrame : public QWidget, public IContainer {
    Q_OBJECT
public:
    // The design rectangle is in the container's units.
    EtchedFrame(IContainer& container, const QString& name, const QRectF& design,
                const QString& caption);

    const QString& Caption() const { return caption_; }

    QWidget& ClientWidget() override { return *this; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override { return UnitScale::Twips(size()); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace kestrov
