#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

namespace kestrov {

// The result panel's two picture boxes as the copy sees them.
struct ResultPictureBoxes {
    // The face the player sees: the black panel with its labels and picture.
    QWidget& TitleFace;
    // TitleFace's inner area, inside its border, in its own coordinates.
    QRect TitleFaceInner;
    // The persistent image of the hidden ResultPicture's inner area.
    QImage& ResultPictureImage;
};

enum class ResultMsgBoxIcon { Exclamation = 48, Information = 64 };

// What the copy asks of the window system, one call a step. A clipboard
// call returns false when it failed.
class IResultCopyPlatform {
public:
    virtual ~IResultCopyPlatform() = default;
    virtual void DoEvents() = 0;
    virtual bool ClipboardClear() = 0;
    virtual bool ClipboardSetData(const QImage& picture) = 0;
    // A modal box with one OK button; returns when the player closes it.
    virtual void MsgBox(const QString& text, ResultMsgBoxIcon icon, const QString& title) = 0;
};

// Copies what TitleFace shows into ResultPicture's image, puts that image on the
// clipboard, and tells the player how it went. A step that fails is skipped
// and the next one runs; a message box is shown in every case.
void CopyResultPicture(const ResultPictureBoxes& boxes);
void CopyResultPicture(const ResultPictureBoxes& boxes, IResultCopyPlatform& platform);

} // namespace kestrov
