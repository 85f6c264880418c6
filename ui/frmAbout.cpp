/*
 * Builds the about dialog: a picture, the application name and version, a wrapped block of text, a
 * close button and a clickable link label. Controls are made with placeholder captions, and
 * Form_Load then fills and resizes them, so it must run after every label exists. The dialog's own
 * event filter watches the link label and turns a left release on it into opening DownloadSite
 * through the injected UrlOpener. ShowModal builds the dialog on the stack, centres it on its
 * owner and blocks in exec until it closes.
 */
#include "frmAbout.h"

#include "CentreOnOwner.h"
#include "Pictures.h"
#include "TwipsRect.h"
#include "Typography.h"
#include "UrlOpener.h"
#include "WrappedLabel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVersionNumber>

namespace kestrov {

namespace {

// Missing version parts read as 0, and parsing stops at the first part that is not a number: an
// application version of "2.1" gives "V2.1.0", "1.4.2-beta" gives "V1.4.2", and an empty one gives
// "V0.0.0".
QString VersionCaption() {
    const QVersionNumber version =
        QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("版本: V%1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

// Three paragraphs, each indented by two full-width spaces, joined with CR LF, which WrappedLabel
// takes as a line break.
QString ContentCaption() {
    return QStringList{
        QStringLiteral("　　游戏来自Orvane个人工作室。"),
        QStringLiteral("　　游戏为免费软件。如果您觉得喜欢，请将它介绍给您的朋友们。"),
        QStringLiteral("　　同时欢迎您访问我的软件发布网站Fernhollow，浏览和使用更多精彩软件。"),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace

frmAbout::frmAbout(QWidget* owner, UrlOpener& opener)
    : QDialog(owner,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      opener_(opener) {
    setWindowTitle(QStringLiteral("关于《Kestrov》"));
    setFixedSize(Px(4935), Px(3510));

    auto* Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(TwipsRect(360, 240, 960, 960));
    Image1->setScaledContents(true);
    Image1->setPixmap(
        Pictures::Load(QStringLiteral(":/pictures/plane-large.png"), devicePixelRatio()));

    // The "0" captions are placeholders. Form_Load replaces them and calls adjustSize again, since
    // the size set here fits only "0".
    lblTitle_ = AddLabel(QStringLiteral("lblTitle"), QStringLiteral("0"),
                         Typography::Font(Typography::Arial, 24, true), QPoint(Px(1800), Px(360)));
    lblversion_ =
        AddLabel(QStringLiteral("lblversion"), QStringLiteral("0"),
                 Typography::Font(Typography::Arial, 9, false), QPoint(Px(1920), Px(960)));
    lblContent_ = new WrappedLabel(QStringLiteral("Label1"), this);
    lblContent_->setObjectName(QStringLiteral("lblContent"));
    lblContent_->setFont(Typography::Font(Typography::Arial, 11.25, false));
    lblContent_->setGeometry(TwipsRect(360, 1440, 4335, 1335));

    auto* Command1 = new QPushButton(QStringLiteral("关闭"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(TwipsRect(3360, 3000, 1215, 375));
    // accept ends exec in ShowModal, and the dialog on the stack is then destroyed.
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);

    lblLink_ =
        AddLabel(QStringLiteral("lblLink"), QStringLiteral("《Fernhollow》"),
                 Typography::Font(Typography::Arial, 9.75, false), QPoint(Px(360), Px(3070)));
    lblLink_->setCursor(Pictures::HandCursor(devicePixelRatioF()));
    lblLink_->setToolTip(QStringLiteral("点击访问《Fernhollow》"));
    // Routes the link's mouse events through eventFilter below, which gives the plain QLabel its
    // click.
    lblLink_->installEventFilter(this);

    Form_Load();
    Command1->setFocus();
}

// The labels size themselves to their captions from their design corner.
QLabel* frmAbout::AddLabel(const QString& name, const QString& caption, const QFont& font,
                           const QPoint& position) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(font);
    label->move(position);
    // adjustSize fits the label to the caption and font given here. A later setText does not
    // resize it by itself.
    label->adjustSize();
    return label;
}

void frmAbout::Form_Load() {
    lblTitle_->setText(QCoreApplication::applicationName());
    lblTitle_->adjustSize();
    lblversion_->setText(VersionCaption());
    lblversion_->adjustSize();
    lblContent_->setText(ContentCaption());
    // The link colour goes into the palette's WindowText role, the role a QLabel draws its text
    // with.
    QPalette link = lblLink_->palette();
    link.setColor(QPalette::WindowText, QColor(38, 165, 213));
    lblLink_->setPalette(link);
}

void frmAbout::lblLink_Click() {
    // opener_ is a reference, so the UrlOpener must outlive the dialog. Both ShowModal overloads
    // keep theirs alive across exec.
    opener_.Open(QUrl(QString::fromLatin1(DownloadSite)));
}

// A click is a left press and release that both fall on the link.
bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblLink_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            lblLink_->rect().contains(mouse->position().toPoint())) {
            lblLink_Click();
            // Consuming the release keeps the label from also handling it. Every other event goes
            // to QDialog, including releases of other buttons and releases outside the label.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// "关闭" is no cancel button: Escape leaves the window open.
void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Accepting and returning skips QDialog::keyPressEvent, which would reject and close the
        // dialog on Escape.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The etched separator above the button row: a grey line with a white one
// below it. Qt's two-pixel pen covers its line's row and the row above, so
// the white line moves down a row, and the grey is drawn last to stay whole.
void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 255, 255), 2));
    painter.drawLine(QPoint(Px(255), Px(2895) + 1), QPoint(Px(4800), Px(2880) + 1));
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(QPoint(Px(240), Px(2880)), QPoint(Px(4800), Px(2880)));
}

void frmAbout::ShowModal(QWidget* owner) {
    UrlOpener desktop;
    ShowModal(owner, desktop);
}

void frmAbout::ShowModal(QWidget* owner, UrlOpener& opener) {
    frmAbout about(owner, opener);
    CentreOnOwner(about);
    about.exec();
}

} // namespace kestrov
