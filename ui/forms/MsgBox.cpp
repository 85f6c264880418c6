/*
 * Shows the box on the stack and blocks in exec until it is closed.
 */
#include "MsgBox.h"

namespace kestrov {

void MsgBox(QWidget* owner, const QString& text, QMessageBox::Icon icon, const QString& title) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace kestrov
