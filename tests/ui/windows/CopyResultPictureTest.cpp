/*
 * Checks the copy-result-picture command in two ways. Through the real result panel, the clipboard
 * must end up holding exactly the panel as shown, and one box must report the copy. Through
 * kestrov::CopyResultPicture called directly with RecordingPlatform, the tests fix the order of
 * the platform steps and show which step failures change the report. Each panel test sets
 * expectedMessageBoxes to the number of boxes its clicks should raise.
 */
#include "ResultPanelFixture.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/ResultPictureCopy.h"

#include <QLabel>
#include <QMimeData>

namespace kestrov::testing {
namespace {

const QString Copied = QStringLiteral("已经将成绩图片复制到剪贴板。");
const QString NotCopied = QStringLiteral("未能将成绩图片复制到剪贴板。");

class CopyingTheResultPicture : public ResultPanelFixture {
protected:
    // Whether any pixel of the rectangle, in TitleFace's inner coordinates,
    // is white: the labels' text.
    static bool HasWhiteText(const QImage& picture, const QRect& area) {
        // QRect's bottom() and right() are inclusive, so the loops use <=. An empty rectangle runs
        // no row and gives false.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(CopyingTheResultPicture, PutsThePanelAsShownOnTheClipboardAndSaysSo) {
    // Putting text there first lets the hasText check below show that the copy replaces the
    // clipboard's content rather than adding a picture beside it.
    QGuiApplication::clipboard()->setText(QStringLiteral("whatever was there"));
    ClickCopy();

    const QImage picture = ClipboardPicture();
    EXPECT_EQ(picture.size(), QSize(596, 496));
    EXPECT_EQ(picture, PanelAsShown());
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    for (const char* label :
         {"TimeLabel", "StarsLabel", "RankLabel", "ResultIdLabel", "CopyLink", "Signature"}) {
        EXPECT_TRUE(HasWhiteText(picture, InPanel(label))) << label;
    }
    ExpectThePanelAsDesigned(picture);

    expectedMessageBoxes = 1;
    ASSERT_EQ(messageBoxes.Boxes().size(), 1);
    EXPECT_EQ(messageBoxes.Boxes()[0].title, QStringLiteral("完成"));
    EXPECT_EQ(messageBoxes.Boxes()[0].text, Copied);
    EXPECT_EQ(messageBoxes.Boxes()[0].buttons, QStringList({"确定"}));
}

TEST_F(CopyingTheResultPicture, SetsEachLabelsTypeInItsLinesAsTheLayoutDoes) {
    ClickCopy();
    expectedMessageBoxes = 1;
    ExpectTheInkInTheLabelsLines(ClipboardPicture());
}

TEST_F(CopyingTheResultPicture, CopyingTwiceGivesTheSamePicture) {
    ClickCopy();
    const QImage first = ClipboardPicture();
    // Clearing between the two copies makes the second ClipboardPicture read only what the second
    // click put there.
    QGuiApplication::clipboard()->clear();
    ClickCopy();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(ClipboardPicture(), first);
    expectedMessageBoxes = 2;
}

// The window system sends a double click as a press, a release, a double
// click and a release.
TEST_F(CopyingTheResultPicture, ADoubleClickCopiesOnce) {
    QWidget& copy = Control("CopyLink");
    // mouseClick sends the press and release, mouseDClick the double click, and mouseRelease the
    // lone release, matching the sequence described above. One box then means the double click did
    // not copy a second time.
    QTest::mouseClick(&copy, Qt::LeftButton);
    QTest::mouseDClick(&copy, Qt::LeftButton);
    QTest::mouseRelease(&copy, Qt::LeftButton);
    expectedMessageBoxes = 1;
}

TEST_F(CopyingTheResultPicture, CopiesThePanelWhileAnotherWindowCoversIt) {
    // The cover is red, is not activated and lies over the whole frame, so it would show in any
    // copy taken from the screen. Matching PanelAsShown shows the picture comes from the panel
    // itself.
    QWidget cover;
    cover.setAttribute(Qt::WA_ShowWithoutActivating);
    cover.setStyleSheet(QStringLiteral("background: red"));
    cover.setGeometry(Window().frameGeometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));

    ClickCopy();
    expectedMessageBoxes = 1;
    const QImage picture = ClipboardPicture();
    EXPECT_EQ(picture, PanelAsShown());
    ExpectThePanelAsDesigned(picture);
}

// The copy command lives on the result panel and nowhere else.
TEST_F(CopyingTheResultPicture, CommandIsHiddenOnTheTitleDuringAGameAndWhilePaused) {
    EXPECT_TRUE(Control("CopyLink").isVisibleTo(&Window()));
    // Enter leaves the panel for the title; then come a new game and a pause. The link must stay
    // hidden in each of these states.
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(Control("CopyLink").isVisibleTo(&Window()));
    Choose("NewGameItem");
    EXPECT_FALSE(Control("CopyLink").isVisibleTo(&Window()));
    Choose("PauseItem");
    ASSERT_EQ(State(), StatePaused);
    EXPECT_FALSE(Control("CopyLink").isVisibleTo(&Window()));
}

// The window system as a list of what was asked of it; either clipboard
// step can be made to fail.
class RecordingPlatform : public IResultCopyPlatform {
public:
    // Each override appends its own name to calls, so a test can compare the whole order of steps
    // at once.
    void DoEvents() override { calls << "DoEvents"; }
    bool ClipboardClear() override {
        calls << "Clear";
        return !clearFails;
    }
    bool ClipboardSetData(const QImage& picture) override {
        calls << "SetData";
        given = picture;
        return !setDataFails;
    }
    void MsgBox(const QString& text, ResultMsgBoxIcon icon, const QString& title) override {
        calls << "MsgBox";
        box = {title, text, icon};
    }

    // Both are false by default, so every step succeeds unless a test sets them.
    bool clearFails = false;
    bool setDataFails = false;
    QStringList calls;
    QImage given;
    struct {
        QString title;
        QString text;
        ResultMsgBoxIcon icon;
    } box;
};

// A small stand-in for the panel: a black face with a border and a label.
class CopySteps : public ::testing::Test {
protected:
    // The label is a child of face, so grabbing face draws it too. Its white text on black is what
    // the pixel count in the first test looks for.
    CopySteps() : text(QStringLiteral("时间: 12.345 秒"), &face) {
        face.setStyleSheet(QStringLiteral("background: black; color: white"));
        face.resize(120, 80);
        text.move(10, 10);
        // Grey is neither the face's black nor the text's white, so any grey left after a copy
        // marks a pixel the copy did not draw.
        resultPicture.fill(Qt::gray);
    }

    // Passes the face, the rectangle of it to draw and the picture to draw into, with platform
    // taking every window-system step.
    void Copy() { kestrov::CopyResultPicture({face, inner, resultPicture}, platform); }

    QImage FaceAsShown() { return face.grab(inner).toImage(); }

    QWidget face;
    QLabel text;
    // Two pixels in from each edge of the 120 by 80 face: 2 + 116 + 2 = 120 and 2 + 76 + 2 = 80.
    // That matches resultPicture's 116 by 76 exactly.
    QRect inner{2, 2, 116, 76};
    QImage resultPicture{116, 76, QImage::Format_RGB32};
    RecordingPlatform platform;
};

TEST_F(CopySteps, DrawTheFaceIntoResultPictureThenHandItToTheClipboardThenTell) {
    Copy();
    EXPECT_EQ(platform.calls, QStringList({"DoEvents", "Clear", "SetData", "MsgBox"}));
    // FaceAsShown grabs the same inner rectangle. It is converted to resultPicture's format so the
    // two images compare pixel for pixel.
    EXPECT_EQ(resultPicture, FaceAsShown().convertToFormat(resultPicture.format()));
    EXPECT_EQ(platform.given, resultPicture);

    // The face's inner area from its corner (2, 2): black, with white text
    // where the label stands at (10, 10), and nothing left of the grey.
    const QRect label(QPoint(8, 8), text.size());
    int white = 0;
    int stray = 0;
    for (int y = 0; y < resultPicture.height(); ++y) {
        for (int x = 0; x < resultPicture.width(); ++x) {
            // The mask drops the alpha byte, so only colour decides: white is 0xFFFFFF and the
            // black face is 0.
            const QRgb pixel = resultPicture.pixel(x, y) & 0xFFFFFF;
            // Inside the label's rectangle, white pixels are counted. Outside it, any pixel that
            // is not black counts as stray, grey included.
            white += label.contains(x, y) && pixel == 0xFFFFFF ? 1 : 0;
            stray += !label.contains(x, y) && pixel != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(white, 0);
    EXPECT_EQ(stray, 0);
}

// One row of the failure table: which platform steps fail, and whether the box should still report
// a copy.
struct FailureCase {
    const char* name;
    bool clearFails;
    bool setDataFails;
    bool toldCopied;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class CopyStepFailures : public CopySteps, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CopyStepFailures, EveryStepRunsAndTheBoxTellsWhetherThePictureWasCopied) {
    platform.clearFails = GetParam().clearFails;
    platform.setDataFails = GetParam().setDataFails;
    Copy();
    EXPECT_EQ(platform.calls, QStringList({"DoEvents", "Clear", "SetData", "MsgBox"}));
    // In the ClearFails case the success box is still expected. Only a failed SetData turns the
    // report into a failure, and no failure keeps a later step from running.
    if (GetParam().toldCopied) {
        EXPECT_EQ(platform.box.title, QStringLiteral("完成"));
        EXPECT_EQ(platform.box.text, Copied);
        EXPECT_EQ(platform.box.icon, ResultMsgBoxIcon::Information);
    } else {
        EXPECT_EQ(platform.box.title, QStringLiteral("失败"));
        EXPECT_EQ(platform.box.text, NotCopied);
        EXPECT_EQ(platform.box.icon, ResultMsgBoxIcon::Exclamation);
    }
}

// The four combinations of the two failures. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(Steps, CopyStepFailures,
                         ::testing::Values(FailureCase{"NoneFails", false, false, true},
                                           FailureCase{"ClearFails", true, false, true},
                                           FailureCase{"SetDataFails", false, true, false},
                                           FailureCase{"BothFail", true, true, false}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CopySteps, APictureThatCouldNotBeDrawnIsNotReportedAsCopied) {
    // A null rectangle leaves nothing to draw. All four steps still run, and the box reports the
    // copy as failed even though SetData returns true by default.
    inner = QRect();
    Copy();
    EXPECT_EQ(platform.calls, QStringList({"DoEvents", "Clear", "SetData", "MsgBox"}));
    EXPECT_EQ(platform.box.text, NotCopied);
}

} // namespace
} // namespace kestrov::testing

// As in each file here, main hands argc and argv to RunUiTests and returns its result.
int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
