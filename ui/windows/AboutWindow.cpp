#include "AboutWindow.h"

#include "CentreOnOwner.h"
#include "UrlOpener.h"
#include "ui/drawing/Pictures.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/ImageControl.h"
#include "ui/forms/Label.h"
#include "ui/forms/WrappedLabel.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVersionNumber>

namespace kestrov {

namespace {

const QColor LinkColor(38, 165, 213);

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
    AddPictureAndTexts();
    QPushButton* closeButton = AddCloseButton();
    AddSiteLink();
    ShowTexts();
    closeButton->setFocus();
}

void AboutWindow::AddPictureAndTexts() {
    // The warship's drawing is 960 twips square, its place's size, so at its
    // own size it fills the place.
    new ImageControl(*this, QStringLiteral("Warship"), QRectF(360, 240, 960, 960),
                     QStringLiteral(":/pictures/plane-large.png"));
    const QColor text = palette().color(QPalette::WindowText);
    title_ = new Label(*this, QStringLiteral("Title"), {1800, 360}, QStringLiteral("0"),
                       Typography::Font(Typography::Arial, 24, true), text);
    version_ = new Label(*this, QStringLiteral("Version"), {1920, 960}, QStringLiteral("0"),
                         Typography::Font(Typography::Arial, 9, false), text);
    content_ = new WrappedLabel(*this, QStringLiteral("Content"), QRectF(360, 1440, 4335, 1335),
                                Typography::Font(Typography::Arial, 11.25, false));
}

QPushButton* AboutWindow::AddCloseButton() {
    auto* button = new QPushButton(QStringLiteral("关闭"), this);
    button->setObjectName(QStringLiteral("CloseButton"));
    button->setGeometry(WidgetRect(QRectF(3360, 3000, 1215, 375)));
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

void AboutWindow::AddSiteLink() {
    auto* link =
        new Label(*this, QStringLiteral("SiteLink"), {360, 3070}, QStringLiteral("《Fernhollow》"),
                  Typography::Font(Typography::Arial, 9.75, false), LinkColor);
    link->setCursor(Pictures::HandCursor(devicePixelRatioF()));
    link->setToolTip(QStringLiteral("点击访问《Fernhollow》"));
    connect(link, &Label::Click, this, &AboutWindow::OnSiteLinkClick);
}

void AboutWindow::ShowTexts() {
    title_->SetText(QCoreApplication::applicationName());
    version_->SetText(VersionCaption());
    content_->setText(ContentCaption());
}

void AboutWindow::OnSiteLinkClick() {
    opener_.Open(QUrl(QString::fromLatin1(DownloadSite)));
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
    painter.drawLine(QPoint(WidgetX(255), WidgetY(2895) + 1),
                     QPoint(WidgetX(4800), WidgetY(2880) + 1));
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPoint(WidgetX(240), WidgetY(2880)), QPoint(WidgetX(4800), WidgetY(2880)));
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
