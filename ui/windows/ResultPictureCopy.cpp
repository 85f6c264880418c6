#include "ResultPictureCopy.h"

#include "ui/forms/MsgBox.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace kestrov {

namespace {

// The clipboard and message boxes of the desktop.
class DesktopPlatform : public IResultCopyPlatform {
public:
    explicit DesktopPlatform(QWidget* owner) : owner_(owner) {}

    // Keys and clicks wait for the message box: a copy is no time to start a
    // game or a second copy.
    void DoEvents() override {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    bool ClipboardClear() override {
        QGuiApplication::clipboard()->clear();
        return true;
    }

    // Succeeds only when the clipboard holds the picture afterwards.
    bool ClipboardSetData(const QImage& picture) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (picture.isNull()) {
            return false;
        }
        clipboard->setImage(picture);
        const QMimeData* held = clipboard->mimeData();
        return held != nullptr && held->hasImage();
    }

    void MsgBox(const QString& text, ResultMsgBoxIcon icon, const QString& title) override {
        const QMessageBox::Icon shown =
            icon == ResultMsgBoxIcon::Information ? QMessageBox::Information : QMessageBox::Warning;
        kestrov::MsgBox(owner_, text, shown, title);
    }

private:
    QWidget* owner_;
};

// Steps 1 to 4: the clip region from TitleFace's inner size, selected into
// ResultPicture's image, the blit from TitleFace's top-left corner, and the end
// of the painter, which frees the region. The pixels come from the widgets
// themselves, so a covered or off-screen window copies as it would show.
bool CopyIntoResultPicture(const ResultPictureBoxes& boxes) {
    const QRect region(QPoint(0, 0), boxes.TitleFaceInner.size());
    QPainter painter;
    if (region.isEmpty() || !painter.begin(&boxes.ResultPictureImage)) {
        return false;
    }
    painter.setClipRect(region);
    const QPixmap shown = boxes.TitleFace.grab(boxes.TitleFaceInner);
    const QSize copy = boxes.ResultPictureImage.deviceIndependentSize().toSize();
    painter.drawPixmap(QPoint(0, 0), shown, QRectF(QPointF(0, 0), copy * shown.devicePixelRatio()));
    return painter.end() && !shown.isNull();
}

} // namespace

void CopyResultPicture(const ResultPictureBoxes& boxes) {
    DesktopPlatform desktop(boxes.TitleFace.window());
    CopyResultPicture(boxes, desktop);
}

// Only a picture that was drawn and then taken by the clipboard counts as
// copied: the player is never told of a copy that did not happen.
void CopyResultPicture(const ResultPictureBoxes& boxes, IResultCopyPlatform& platform) {
    const bool drawn = CopyIntoResultPicture(boxes);
    platform.DoEvents();
    platform.ClipboardClear();
    const bool copied = platform.ClipboardSetData(boxes.ResultPictureImage) && drawn;
    if (copied) {
        platform.MsgBox(QStringLiteral("已经将成绩图片复制到剪贴板。"),
                        ResultMsgBoxIcon::Information, QStringLiteral("完成"));
    } else {
        platform.MsgBox(QStringLiteral("未能将成绩图片复制到剪贴板。"),
                        ResultMsgBoxIcon::Exclamation, QStringLiteral("失败"));
    }
}

} // namespace kestrov
