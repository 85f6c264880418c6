#include "AboutWindow.h"

#include "CentreOnOwner.h"
#include "UrlOpener.h"
#include "ui/drawing/Pictures.h"
#include "ui/drawing/TwipsRect.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/WrappedLabel.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVersionNumber>
#include <utility>

namespace kestrov {

namespace {

QString VersionCaption() {
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("版本: V%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

QString ContentCaption() {
    return QStringList{
        QStringLiteral("　　游戏来自Orvane个人工作室。"),
        QStringLiteral("　　游戏为免费软件。如果您觉得喜欢，请将它介绍给您的朋友们。"),
        QStringLiteral("　　同时欢迎您访问我的软件发布网站Fernhollow，浏览和使用更多精彩软件。"),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace

AboutWindow::AboutWindow(QWidget* owner, UrlOpener& opener)
    : Dialog(owner,
             Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
             QSizeF(4935, 3510)),
      opener_(opener) {
    setWindowTitle(QStringLiteral("关于《Kestrov》"));
    // Its own empty icon: without one it would show its owner's.
    setWindowIcon(QIcon());

    auto* warship = new QLabel(this);
    warship->setObjectName(QStringLiteral("Warship"));
    warship->setGeometry(TwipsRect(360, 240, 960, 960));
    warship->setScaledContents(true);
    warship->setPixmap(
        Pictures::Load(QStringLiteral(":/pictures/plane-large.png"), devicePixelRatio()));

    title_ = AddLabel(QStringLiteral("Title"), QStringLiteral("0"),
                      Typography::Font(Typography::Arial, 24, true), QPoint(Px(1800), Px(360)));
    version_ = AddLabel(QStringLiteral("Version"), QStringLiteral("0"),
                        Typography::Font(Typography::Arial, 9, false), QPoint(Px(1920), Px(960)));
    content_ = new WrappedLabel(*this, QStringLiteral("Content"), QRectF(360, 1440, 4335, 1335),
                                Typography::Font(Typography::Arial, 11.25, false));

    auto* closeButton = new QPushButton(QStringLiteral("关闭"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setGeometry(TwipsRect(3360, 3000, 1215, 375));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    siteLink_ =
        AddLabel(QStringLiteral("SiteLink"), QStringLiteral("《Fernhollow》"),
                 Typography::Font(Typography::Arial, 9.75, false), QPoint(Px(360), Px(3070)));
    siteLink_->setCursor(Pictures::HandCursor(devicePixelRatioF()));
    siteLink_->setToolTip(QStringLiteral("点击访问《Fernhollow》"));
    siteLink_->installEventFilter(this);

    ShowTexts();
    closeButton->setFocus();
}

// The labels size themselves to their captions from their design corner.
QLabel* AboutWindow::AddLabel(const QString& name, const QString& caption, const QFont& font,
                              const QPoint& position) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(font);
    label->move(position);
    label->adjustSize();
    return label;
}

void AboutWindow::ShowTexts() {
    title_->setText(QCoreApplication::applicationName());
    title_->adjustSize();
    version_->setText(VersionCaption());
    version_->adjustSize();
    content_->setText(ContentCaption());
    QPalette link = siteLink_->palette();
    link.setColor(QPalette::WindowText, QColor(38, 165, 213));
    siteLink_->setPalette(link);
}

void AboutWindow::OnSiteLinkClick() {
    opener_.Open(QUrl(QString::fromLatin1(DownloadSite)));
}

// A click is a left press and release that both fall on the link; the
// second press of a double click starts none.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != siteLink_) {
        return Dialog::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        linkPressed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        return true;
    case QEvent::MouseButtonDblClick:
        linkPressed_ = false;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (std::exchange(linkPressed_, false) && mouse->button() == Qt::LeftButton &&
            siteLink_->rect().contains(mouse->position().toPoint())) {
            OnSiteLinkClick();
        }
        return true;
    }
    default:
        return Dialog::eventFilter(watched, event);
    }
}

// "关闭" is no cancel button: Escape leaves the window open.
void AboutWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Dialog::keyPressEvent(event);
}

// The etched separator above the button row: a grey line with a white one
// below it. Qt's two-pixel pen covers its line's row and the row above, so
// the white line moves down a row, and the grey is drawn last to stay whole.
void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.drawLine(QPoint(Px(255), Px(2895) + 1), QPoint(Px(4800), Px(2880) + 1));
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPoint(Px(240), Px(2880)), QPoint(Px(4800), Px(2880)));
}

void AboutWindow::ShowModal(QWidget* owner) {
    UrlOpener desktop;
    ShowModal(owner, desktop);
}

void AboutWindow::ShowModal(QWidget* owner, UrlOpener& opener) {
    AboutWindow about(owner, opener);
    CentreOnOwner(about);
    about.exec();
}

} // namespace kestrov
