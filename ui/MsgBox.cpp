/*
 * Shows a modal message box with one OK button, mapping the numbered icon styles onto Qt's icons.
 */
#include "MsgBox.h"

#include <QMessageBox>

namespace kestrov {

namespace {

// Exclamation becomes Qt's Warning icon; None and any unlisted value fall through to no icon.
QMessageBox::Icon BoxIcon(MsgBoxIcon icon) {
    switch (icon) {
    case MsgBoxIcon::Critical:
        return QMessageBox::Critical;
    case MsgBoxIcon::Question:
        return QMessageBox::Question;
    case MsgBoxIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxIcon::Information:
        return QMessageBox::Information;
    case MsgBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MsgBox(QWidget* owner, const QString& text, MsgBoxIcon icon, const QString& title) {
    QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, owner);
    // exec blocks until the box closes, and the box lives only on this stack frame.
    box.exec();
}

} // namespace kestrov
