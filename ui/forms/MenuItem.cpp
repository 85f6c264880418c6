/*
 * Wraps an action that the menu creates and owns, and passes caption and enabled-state changes to
 * it; the item must not outlive the menu.
 */
#include "MenuItem.h"

#include <QAction>
#include <QMenu>

namespace kestrov {

MenuItem::MenuItem(QMenu& menu, const QString& name, const QString& caption,
                   const QKeySequence& shortcut)
    : action_(menu.addAction(caption)) {
    action_->setObjectName(name);
    action_->setShortcut(shortcut);
    // A held shortcut key acts once.
    action_->setAutoRepeat(false);
}

void MenuItem::SetText(const std::string& caption) {
    action_->setText(QString::fromStdString(caption));
}

void MenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

} // namespace kestrov
