#pragma once

#include "IContainer.h"

#include <QDialog>

namespace kestrov {

// A dialog window of fixed size whose controls are placed in twips, 15 to a
// logical pixel, from the top-left corner of its client area.
class Dialog : public QDialog, public IContainer {
    Q_OBJECT
public:
    // The client size is in twips.
    Dialog(QWidget* owner, Qt::WindowFlags flags, const QSizeF& client);

    QWidget& ClientWidget() override { return *this; }
    QPoint ClientOrigin() const override { return {0, 0}; }
    UnitScale ClientScale() const override { return UnitScale::Twips(size()); }
};

} // namespace kestrov
