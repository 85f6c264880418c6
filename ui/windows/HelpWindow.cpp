/*
 * Builds the help dialog from three etched frames holding wrapped rule text, key pictures and
 * captions, each placed in design coordinates relative to its frame. ShowModeless makes no second
 * window while one of the owner's direct children is visible, raising that one instead. While the
 * window is active it claims every shortcut override, and any key press reaching it closes it.
 */
#include "HelpWindow.h"

#include "CentreOnOwner.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/EtchedFrame.h"
#include "ui/forms/ImageControl.h"
#include "ui/forms/Label.h"
#include "ui/forms/WrappedLabel.h"

#include <QIcon>
#include <QKeyEvent>

namespace kestrov {

namespace {

// One font for the rules text and every caption, so they match.
QFont LabelFont() {
    return Typography::Font(Typography::Arial, 12.75, false);
}

// In the frame's text colour; it sizes itself to its caption from its
// design corner.
void AddText(EtchedFrame& frame, const char* name, QPointF position, const QString& caption) {
    new Label(frame, QString::fromLatin1(name), position, caption, LabelFont(),
              frame.palette().color(QPalette::WindowText));
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : Dialog(owner,
             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
             QSizeF(6585, 5010)) {
    setWindowTitle(QStringLiteral("游戏说明"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/help-icon.png")));
    AddRulesBox();
    AddCommandsBox();
    AddSteeringBox();
    // Must follow AddRulesBox, which sets rules_.
    ShowRules();
}

void HelpWindow::AddRulesBox() {
    auto* box = new EtchedFrame(*this, QStringLiteral("RulesBox"), QRectF(240, 120, 6135, 1455),
                                QStringLiteral("游戏规则"));
    rules_ =
        new WrappedLabel(*box, QStringLiteral("Rules"), QRectF(360, 480, 5400, 765), LabelFont());
}

void HelpWindow::AddCommandsBox() {
    auto* box = new EtchedFrame(*this, QStringLiteral("CommandsBox"), QRectF(240, 1800, 6135, 1335),
                                QStringLiteral("游戏控制"));
    new ImageControl(*box, QStringLiteral("F1Key"), QRectF(240, 360, 450, 450),
                     QStringLiteral(":/pictures/key-f1.png"));
    AddText(*box, "NewGameText", {960, 480}, QStringLiteral("开始新游戏"));
    new ImageControl(*box, QStringLiteral("F4Key"), QRectF(3120, 360, 450, 450),
                     QStringLiteral(":/pictures/key-f4.png"));
    AddText(*box, "PauseText", {3840, 480}, QStringLiteral("暂停/继续游戏"));
}

void HelpWindow::AddSteeringBox() {
    auto* box = new EtchedFrame(*this, QStringLiteral("SteeringBox"), QRectF(240, 3360, 6135, 1455),
                                QStringLiteral("游戏操作"));
    new ImageControl(*box, QStringLiteral("ArrowKeys"), QRectF(240, 360, 1245, 870),
                     QStringLiteral(":/pictures/arrow-keys.png"));
    AddText(*box, "SteeringText", {1920, 600}, QStringLiteral("通过方向键控制战舰的移动。"));
}

void HelpWindow::ShowRules() {
    rules_->setText(QStringLiteral("通过控制战舰的移动，避开陨石的撞击。") +
                    QStringLiteral("\r\n") +
                    QStringLiteral("根据坚持的时间的长短，获得不同的成绩。"));
}

void HelpWindow::ShowModeless(QWidget* owner) {
    if (owner != nullptr) {
        // Only direct children are searched, so a help window owned by another widget is not
        // found; a hidden one is passed over and a new window is made.
        for (HelpWindow* open : owner->findChildren<HelpWindow*>(Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) {
                open->raise();
                open->activateWindow();
                return;
            }
        }
    }
    auto* help = new HelpWindow(owner);
    // Deleted on close, so the next call after closing builds a fresh window.
    help->setAttribute(Qt::WA_DeleteOnClose);
    // Placed before show so it first appears centred.
    CentreOnOwner(*help);
    help->show();
}

// Key preview: claiming every key before the shortcut map sees it keeps the
// main window's menu keys from acting while this window is active.
bool HelpWindow::event(QEvent* event) {
    // Accepting the override makes the key arrive here as a key press instead of triggering a
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return Dialog::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Accepted so the key does not propagate to the owner.
    event->accept();
    close();
}

} // namespace kestrov
