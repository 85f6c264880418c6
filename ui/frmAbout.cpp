#include "frmAbout.h"

namespace kestrov {

frmAbout::frmAbout(QWidget* owner) : QDialog(owner) {}

void frmAbout::ShowModal(QWidget* owner) {
    frmAbout about(owner);
    about.exec();
}

} // namespace kestrov
