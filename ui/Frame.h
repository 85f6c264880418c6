#pragma once

#include "Controls.h"
#include "IContainer.h"

#include <QWidget>

namespace kestrov {

// A frame without border or caption on a black background; its controls are
// placed in twips from its top-left corner.
class Frame : public QWidget, public IFrame, public IContainer {
    Q_OBJECT
public:
    Frame(IContainer& container, const QString& name, const QRectF& design);

    void SetVisible(bool visible) override { setVisible(visible); }

    QWidget& ClientWidget() override { return *this; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override { return UnitScale::Twips(size()); }
};

} // namespace kestrov
