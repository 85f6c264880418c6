#pragma once

#include "core/Controls.h"

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace kestrov {

// A menu item over a QAction: "&" in its caption marks the access key, a
// disabled item ignores its shortcut, and a held shortcut acts once.
class MenuItem : public IMenuItem {
public:
    MenuItem(QMenu& menu, const QString& name, const QString& caption,
             const QKeySequence& shortcut = {});

    void SetText(const std::string& caption) override;
    void SetEnabled(bool enabled) override;

    QAction& Action() { return *action_; }

private:
    QAction* action_;
};

} // namespace kestrov
