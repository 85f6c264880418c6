/*
 * Checks every 5 ms whether the active modal widget is a visible message box. If it is, it records
 * the box's title, text and button captions, then ends the box with Ok.
 */
#include "MessageBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace kestrov::testing {

MessageBoxCatcher::MessageBoxCatcher() {
    connect(&poll_, &QTimer::timeout, this, &MessageBoxCatcher::CloseOpenBox);
    poll_.start(5);
}

void MessageBoxCatcher::CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    Seen seen{box->windowTitle(), box->text(), {}};
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text();
    }
    seen_ << seen;
    // Ending the box with done returns from its modal loop, so the code that showed the box goes
    // on instead of hanging.
    box->done(QMessageBox::Ok);
}

} // namespace kestrov::testing
