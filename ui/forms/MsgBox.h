#pragma once

#include <QMessageBox>
#include <QString>

namespace kestrov {

// A modal message box with one OK button, over owner or on its own when
// owner is null; returns when the player closes it.
void MsgBox(QWidget* owner, const QString& text, QMessageBox::Icon icon, const QString& title);

} // namespace kestrov
