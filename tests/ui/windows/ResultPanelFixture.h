#pragma once

#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/PanelReference.h"

#include <QApplication>
#include <QClipboard>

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

    // TitleFace's inner area as the widgets paint it.
    QImage PanelAsShown() {
        PictureBox& face = Window().TitleFace();
        return face.grab(face.ClientRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace kestrov::testing
