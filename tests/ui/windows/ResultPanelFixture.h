#pragma once

#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/PanelReference.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace kestrov::testing {

// A finished game on the result panel.
class ResultPanelFixture : public GameFixture {
protected:
    // Every meteorite falls straight onto the ship's start.
    std::vector<double> Draws() const override { return {0.0}; }

    void SetUp() override {
        GameFixture::SetUp();
        PressKey(Qt::Key_Return);
        ticks.Advance(5000);
        ASSERT_LT(PlayUntilOver(1000), 1000);
        ASSERT_EQ(State(), StateOver);
    }

    void ClickCopy() { QTest::mouseClick(&Control("CopyLink"), Qt::LeftButton); }

    QImage ClipboardPicture() {
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }

    // A picture of TitleFace's inner area against the design and the medal's
    // own picture: the medal pixel for pixel, white text where each label
    // stands, black everywhere else.
    static void ExpectThePanelAsDesigned(const QImage& picture) {
        const int ratio = picture.width() / 596;
        ASSERT_EQ(picture.size(), QSize(596, 496) * ratio);
        EXPECT_EQ(PanelReference::MedalMismatches(picture, ratio), 0) << "the medal";
        for (const PanelReference::Band& band : PanelReference::LabelBands()) {
            EXPECT_TRUE(PanelReference::HasWhite(picture, band.area, ratio)) << band.label;
        }
        EXPECT_EQ(PanelReference::StrayPixels(picture, ratio), 0);
    }

    // Each label's ink, looked for from its corner down to one line past its
    // last, lies within its lines, and each line's lowest ink rests on the
    // line's baseline or hangs below it into the descent.
    static void ExpectTheInkInTheLabelsLines(const QImage& picture) {
        const int ratio = picture.width() / 596;
        for (const PanelReference::Lines& label : PanelReference::LabelLines()) {
            SCOPED_TRACE(label.label);
            const QRect room(label.corner, QSize(PanelReference::PanelRight - label.corner.x(),
                                                 (label.count + 1) * label.em));
            std::vector<int> lowest(label.count, -1);
            int lowestPastTheLines = -1;
            for (const int row : PanelReference::InkRows(picture, room, ratio)) {
                const int line = (row - label.Top(0, ratio)) / (label.em * ratio);
                (line < label.count ? lowest[line] : lowestPastTheLines) = row;
            }
            EXPECT_EQ(lowestPastTheLines, -1) << "ink below the last line, down to this device row";
            for (int line = 0; line < label.count; ++line) {
                EXPECT_GE(lowest[line], label.Baseline(line, ratio) - ratio) << "line " << line;
            }
        }
    }

    // The labels as the layout sizes them to their captions, one em a line,
    // and the identifier's second line one em below its first: the lowest
    // ink of each, on "GUID:" and on the digits, rests on its baseline.
    void ExpectTheLabelsOneEmALine() {
        struct Case {
            const char* name;
            int lines;
            int height;
        };
        const Case labels[] = {
            {"TimeLabel", 1, 25},     {"StarsLabel", 1, 25}, {"RankLabel", 1, 25},
            {"ResultIdLabel", 2, 40}, {"CopyLink", 1, 20},   {"Signature", 1, 20},
        };
        for (const Case& expected : labels) {
            const auto& label = static_cast<const QLabel&>(Control(expected.name));
            EXPECT_EQ(label.text().count(u'\n') + 1, expected.lines) << expected.name;
            EXPECT_EQ(label.height(), expected.height) << expected.name;
        }
        const QImage shown = PanelAsShown();
        const int ratio = shown.width() / 596;
        const std::vector<int> bottoms =
            InkRunBottoms(PanelReference::InkRows(shown, InPanel("ResultIdLabel"), ratio));
        ASSERT_EQ(bottoms.size(), 2u);
        EXPECT_EQ(bottoms[1] - bottoms[0], 20 * ratio) << "the identifier's line pitch";
    }

    // The last row of each run of rows without a gap.
    static std::vector<int> InkRunBottoms(const std::vector<int>& rows) {
        std::vector<int> bottoms;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i + 1 == rows.size() || rows[i + 1] != rows[i] + 1) {
                bottoms.push_back(rows[i]);
            }
        }
        return bottoms;
    }

    // TitleFace's inner area as the widgets paint it.
    QImage PanelAsShown() {
        PictureBox& face = Window().TitleFace();
        return face.grab(face.ClientRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Where a control of the panel lies inside TitleFace's inner area.
    QRect InPanel(const char* name) {
        QWidget& control = Control(name);
        PictureBox& face = Window().TitleFace();
        return QRect(control.mapTo(&face, QPoint(0, 0)) - face.ClientRect().topLeft(),
                     control.size());
    }
};

} // namespace kestrov::testing
