/*
 * A plain help dialog. ShowModeless opens a new one without blocking, and it is deleted when
 * closed.
 */
#include "frmHelp.h"

namespace kestrov {

frmHelp::frmHelp(QWidget* owner) : QDialog(owner) {}

void frmHelp::ShowModeless(QWidget* owner) {
    auto* help = new frmHelp(owner);
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
}

} // namespace kestrov
