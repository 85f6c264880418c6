#pragma once

#include <QDialog>

namespace kestrov {

// The about window: title, version, a short text and the maker's link.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);

    // Loads the window anew and shows it modal over owner.
    static void ShowModal(QWidget* owner);
};

} // namespace kestrov
