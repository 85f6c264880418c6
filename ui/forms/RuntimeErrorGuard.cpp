/*
 * Runs each handler and catches RuntimeError. The first error stops everything, shows its number
 * and message in a critical box, and then asks the event loop to end with status 1.
 */
#include "RuntimeErrorGuard.h"

#include "MsgBox.h"
#include "core/runtime/RuntimeError.h"
#include "resources/AppInfo.h"

#include <QCoreApplication>

namespace kestrov {

RuntimeErrorGuard::RuntimeErrorGuard(std::function<void()> stopEverything)
    : stopEverything_(std::move(stopEverything)) {}

void RuntimeErrorGuard::Run(const std::function<void()>& handler) {
    // Fail sets this before anything else, so handlers reached while the box is open are skipped.
    if (failed_) {
        return;
    }
    try {
        handler();
    } catch (const RuntimeError& error) {
        Fail(error);
    }
}

QString RuntimeErrorGuard::Message(const RuntimeError& error) {
    return QStringLiteral("运行时错误 '%1':\n\n%2")
        .arg(error.Number())
        .arg(QString::fromStdString(error.what()));
}

void RuntimeErrorGuard::Fail(const RuntimeError& error) {
    failed_ = true;
    stopEverything_();
    MsgBox(nullptr, Message(error), QMessageBox::Critical, AppInfo::Title());
    QCoreApplication::exit(1);
}

} // namespace kestrov
