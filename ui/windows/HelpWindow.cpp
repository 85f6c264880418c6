#include "HelpWindow.h"

#include "CentreOnOwner.h"
#include "ui/drawing/Pictures.h"
#include "ui/drawing/TwipsRect.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/EtchedFrame.h"
#include "ui/forms/WrappedLabel.h"

#include <QIcon>
#include <QKeyEvent>

namespace kestrov {

namespace {

QFont LabelFont() {
    return Typography::Font(Typography::Arial, 12.75, false);
}

} // namespace

HelpWindow::HelpWindow(QWidget* owner)
    : Dialog(owner,
             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
             QSizeF(6585, 5010)) {
    setWindowTitle(QStringLiteral("游戏说明"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/help-icon.png")));

    auto* rulesBox = new EtchedFrame(*this, QStringLiteral("RulesBox"),
                                     QRectF(240, 120, 6135, 1455), QStringLiteral("游戏规则"));
    rules_ = new WrappedLabel(*rulesBox, QStringLiteral("Rules"), QRectF(360, 480, 5400, 765),
                              LabelFont());

    auto* commandsBox = new EtchedFrame(*this, QStringLiteral("CommandsBox"),
                                        QRectF(240, 1800, 6135, 1335), QStringLiteral("游戏控制"));
    AddImage(commandsBox, u"F1Key", u":/pictures/key-f1.png", TwipsRect(240, 360, 450, 450));
    AddLabel(commandsBox, u"NewGameText", u"开始新游戏", TwipsRect(960, 480, 1350, 285));
    AddImage(commandsBox, u"F4Key", u":/pictures/key-f4.png", TwipsRect(3120, 360, 450, 450));
    AddLabel(commandsBox, u"PauseText", u"暂停/继续游戏", TwipsRect(3840, 480, 1695, 285));

    auto* steeringBox = new EtchedFrame(*this, QStringLiteral("SteeringBox"),
                                        QRectF(240, 3360, 6135, 1455), QStringLiteral("游戏操作"));
    AddImage(steeringBox, u"ArrowKeys", u":/pictures/arrow-keys.png",
             TwipsRect(240, 360, 1245, 870));
    AddLabel(steeringBox, u"SteeringText", u"通过方向键控制战舰的移动。",
             TwipsRect(1920, 600, 3510, 285));

    ShowRules();
}

// The labels size themselves to their captions from their design corner.
QLabel* HelpWindow::AddLabel(QWidget* frame, QStringView name, QStringView caption,
                             const QRect& geometry) {
    auto* label = new QLabel(caption.toString(), frame);
    label->setObjectName(name.toString());
    label->setFont(LabelFont());
    label->move(geometry.topLeft());
    label->adjustSize();
    return label;
}

// A missing picture leaves the place empty.
QLabel* HelpWindow::AddImage(QWidget* frame, QStringView name, QStringView picture,
                             const QRect& geometry) {
    auto* image = new QLabel(frame);
    image->setObjectName(name.toString());
    image->setGeometry(geometry);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setPixmap(Pictures::Load(picture.toString(), devicePixelRatio()));
    return image;
}

void HelpWindow::ShowRules() {
    rules_->setText(QStringLiteral("通过控制战舰的移动，避开陨石的撞击。") +
                    QStringLiteral("\r\n") +
                    QStringLiteral("根据坚持的时间的长短，获得不同的成绩。"));
}

void HelpWindow::ShowModeless(QWidget* owner) {
    if (owner != nullptr) {
        for (HelpWindow* open : owner->findChildren<HelpWindow*>(Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) {
                open->raise();
                open->activateWindow();
                return;
            }
        }
    }
    auto* help = new HelpWindow(owner);
    help->setAttribute(Qt::WA_DeleteOnClose);
    CentreOnOwner(*help);
    help->show();
}

// Key preview: claiming every key before the shortcut map sees it keeps the
// main window's menu keys from acting while this window is active.
bool HelpWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return Dialog::event(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

} // namespace kestrov
