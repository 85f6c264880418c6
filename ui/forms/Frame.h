#pragma once

#include "IContainer.h"
#include "core/Controls.h"

#include <QWidget>
#include <functional>

namespace kestrov {

// A frame without border or caption on a black background; its controls are
// placed in twips from its top-left corner. They may be made the first time
// the frame is shown, so a frame that stays hidden costs nothing to load.
class Frame : public QWidget, public IFrame, public IContainer {
    Q_OBJECT
public:
    Frame(IContainer& container, const QString& name, const QRectF& design);

    // Showing the frame makes its controls first, if they are still to be made.
    void SetVisible(bool visible) override;
    void MakeControlsWhenShown(std::function<void()> make) { makeControls_ = std::move(make); }
    void MakeControls();

    QWidget& ClientWidget() override { return *this; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override { return UnitScale::Twips(size()); }

private:
    std::function<void()> makeControls_;
};

} // namespace kestrov
