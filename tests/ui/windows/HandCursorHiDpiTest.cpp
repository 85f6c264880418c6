/*
 * Checks at two device pixels per logical pixel that the copy command on the result panel and the
 * site link in the about window both show a bitmap hand. Each cursor's picture must equal the 64 x
 * 64 double-size drawing, and its hot spot must land on an opaque pixel of the finger. SetUp
 * checks the density and loads the drawing once, and each test hands its link widget to the shared
 * check.
 */
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/UrlOpener.h"

#include <QLabel>

namespace kestrov::testing {
namespace {

// Runs at two device pixels per logical pixel: both links point with the
// double-size hand, and the hot spot, which the window system takes in the
// cursor picture's own pixels, is the design's (6, 0) doubled.
class HandCursorAtDoubleDensity : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(Window().devicePixelRatioF(), 2.0);
        const QString drawings = qEnvironmentVariable("KESTROV_PICTURES_DIR");
        ASSERT_FALSE(drawings.isEmpty());
        // Both this drawing and the cursor's image are converted to ARGB32, so the image
        // comparison below compares pixels rather than storage formats.
        hand = QImage(drawings + QStringLiteral("/hand@2x.png"))
                   .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(hand.size(), QSize(64, 64));
    }

    void ExpectTheFingertipOnTheHotSpot(const QWidget& link) {
        const QCursor cursor = link.cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        // The design hot spot (6, 0) at ratio 2; the same point then indexes hand directly, since
        // both are in the picture's own pixels.
        EXPECT_EQ(cursor.hotSpot(), QPoint(12, 0));
        const QImage shown = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), hand.size());
        EXPECT_EQ(shown, hand);
        // An alpha of 128 or more out of 255 at the hot spot means the click point is on the drawn
        // finger and not on its transparent margin.
        EXPECT_GE(qAlpha(hand.pixel(cursor.hotSpot())), 128) << "the hot spot misses the finger";
    }

    QImage hand;
};

TEST_F(HandCursorAtDoubleDensity, TheCopyCommandPointsWithTheFingertip) {
    // The panel's controls are made when it shows, so CopyLink exists only after this.
    Window().ResultPanel().SetVisible(true);
    ExpectTheFingertipOnTheHotSpot(Control("CopyLink"));
}

// Open does nothing, so building the about window with this opener opens no URL during the test.
class NoBrowser : public UrlOpener {
public:
    void Open(const QUrl&) override {}
};

TEST_F(HandCursorAtDoubleDensity, TheAboutWindowsLinkPointsWithTheFingertip) {
    NoBrowser opener;
    AboutWindow about(&Window(), opener);
    auto* link = about.findChild<QLabel*>(QStringLiteral("SiteLink"));
    ASSERT_NE(link, nullptr);
    ExpectTheFingertipOnTheHotSpot(*link);
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
