#pragma once

#include <QDialog>

namespace kestrov {

// The help window: the rules and the keys; any key closes it.
class frmHelp : public QDialog {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner);

    // Shows the one help window of owner, loading it when it is not loaded.
    static void ShowModeless(QWidget* owner);
};

} // namespace kestrov
