/*
 * Tests the about window as the main window shows it: modal, over a plain owner widget. WhileOpen
 * queues a zero-delay single shot on the owner. That shot first runs inside ShowModal's modal
 * loop, where it finds the about window as the active modal widget, applies the test's action,
 * records whether the window is still visible and then ends it so ShowModal returns. A recording
 * opener stands in for opening links, so link tests only check the URLs it collects. The tests
 * cover the window's title, size, flags and centring, its texts and version formatting, the link's
 * look and clicks, the ways it can be closed, the design layout, pixels of the drawing and the
 * separator, and which control takes the focus.
 */
#include "ui/windows/AboutWindow.h"

#include "tests/ui/support/DesignLayout.h"
#include "tests/ui/support/ShownDrawing.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/forms/WrappedLabel.h"
#include "ui/windows/UrlOpener.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

using testing::DesignControl;
using testing::ExpectDesignLayout;
using testing::NoText;
using testing::ShownDrawing;
using testing::WindowFont;

class RecordingOpener : public UrlOpener {
public:
    // Each URL is kept as its string, so a test can compare the list of URLs opened against a
    // QStringList.
    void Open(const QUrl& url) override { opened << url.toString(); }
    QStringList opened;
};

// Shows the about window the way the main window does and runs whileOpen
// inside its modal loop. Returns whether the window was still open after
// whileOpen; the window is closed either way.
class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window's title and version line come from these values; every test starts from
        // 1.0.1, and the version tests override it before the window opens.
        QCoreApplication::setApplicationName(QStringLiteral("Kestrov"));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.1"));
        // The owner is shown and exposed so the about window has a real window to centre on and to
        // take as its transient parent.
        owner.resize(615, 516);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    }

    bool WhileOpen(const std::function<void(AboutWindow&)>& act) {
        bool stillOpen = false;
        // A zero-delay shot runs only once an event loop spins, which first happens inside
        // ShowModal below, while the about window is open.
        QTimer::singleShot(0, &owner, [&] {
            auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
            if (about == nullptr) {
                ADD_FAILURE() << "no modal about window";
                return;
            }
            act(*about);
            // Handling what is waiting lets a close that the action asked for take effect before
            // the window's visibility is read.
            QCoreApplication::processEvents();
            stillOpen = about->isVisible();
            // Ending the dialog here makes ShowModal return; stillOpen is captured by reference
            // and read only after that return.
            about->done(0);
        });
        AboutWindow::ShowModal(&owner, opener);
        return stillOpen;
    }

    // Looks up a control of the given type by name, recording a failure that names the control
    // when none is found.
    template <typename Control> static Control* Find(AboutWindow& about, const char* name) {
        auto* control = about.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QWidget owner;
    RecordingOpener opener;
};

TEST_F(AboutWindowTest, AboutWindowIsAFixedModalToolWindowCentredOnTheMainWindow) {
    WhileOpen([this](AboutWindow& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("关于《Kestrov》"));
        // The size is fixed at 329 x 234, and a minimum equal to the maximum means the window
        // cannot be resized.
        EXPECT_EQ(about.size(), QSize(329, 234));
        EXPECT_EQ(about.minimumSize(), about.maximumSize());
        EXPECT_EQ(about.windowType(), Qt::Tool);
        EXPECT_TRUE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(about.isModal());
        EXPECT_EQ(about.windowHandle()->transientParent(), owner.windowHandle());
        const QPoint offset = about.frameGeometry().center() - owner.frameGeometry().center();
        // A Manhattan distance of up to 2 between the frame centres allows for odd sizes rounding
        // when the window is centred.
        EXPECT_LE(offset.manhattanLength(), 2);
    });
}

TEST_F(AboutWindowTest, TextsAreTheTitleTheVersionAndTheThreeLinesAboutTheGame) {
    WhileOpen([](AboutWindow& about) {
        EXPECT_EQ(Find<QLabel>(about, "Title")->text(), QStringLiteral("Kestrov"));
        EXPECT_EQ(Find<QLabel>(about, "Version")->text(), QStringLiteral("版本: V1.0.1"));
        EXPECT_EQ(Find<QPushButton>(about, "CloseButton")->text(), QStringLiteral("关闭"));
        EXPECT_EQ(Find<QLabel>(about, "SiteLink")->text(), QStringLiteral("《Fernhollow》"));

        const QString lines[] = {
            QStringLiteral("　　游戏来自Orvane个人工作室。"),
            QStringLiteral("　　游戏为免费软件。如果您觉得喜欢，请将它介绍给您的朋友们。"),
            QStringLiteral(
                "　　同时欢迎您访问我的软件发布网站Fernhollow，浏览和使用更多精彩软件。"),
        };
        auto* content = Find<WrappedLabel>(about, "Content");
        // The text keeps the three paragraphs joined by CRLF, while the wrapped Lines drop the
        // breaks: joined, they give back the paragraphs alone.
        EXPECT_EQ(content->text(), lines[0] + "\r\n" + lines[1] + "\r\n" + lines[2]);
        EXPECT_EQ(content->Lines().join(QString()), lines[0] + lines[1] + lines[2]);
        // The first paragraph fits on one wrapped line, so it must be the first line whole;
        // TextHeight within height means nothing is cut off below.
        EXPECT_EQ(content->Lines().front(), lines[0]);
        EXPECT_LE(content->TextHeight(), content->height());
    });
}

TEST_F(AboutWindowTest, EveryLabelFitsInsideTheWindowAboveTheSeparator) {
    WhileOpen([](AboutWindow& about) {
        for (const char* name : {"Title", "Version", "Content"}) {
            // Row 192 is the separator's grey line, so these labels must end on or above it.
            EXPECT_LE(Find<QLabel>(about, name)->geometry().bottom(), 192) << name;
        }
        // The link sits below the separator, and it must lie wholly inside the window.
        EXPECT_TRUE(about.rect().contains(Find<QLabel>(about, "SiteLink")->geometry()));
    });
}

struct VersionCase {
    // The version as the application reports it, and what the version line should show after "V".
    const char* applicationVersion;
    const char* shown;
};

// Lets GoogleTest print the case by its raw version string.
void PrintTo(const VersionCase& version, std::ostream* out) {
    *out << version.applicationVersion;
}

class AboutWindowVersionTest : public AboutWindowTest,
                               public ::testing::WithParamInterface<VersionCase> {};

// Each part is shown as a number: "1.00.0001" becomes "1.0.1", while trailing zeros such as those
// of "2.10.300" stay.
TEST_P(AboutWindowVersionTest, VersionLineShowsTheThreeNumbersWithoutLeadingZeros) {
    // This must be set before WhileOpen, since the window reads the version when it is built.
    QCoreApplication::setApplicationVersion(QString::fromLatin1(GetParam().applicationVersion));
    WhileOpen([](AboutWindow& about) {
        EXPECT_EQ(Find<QLabel>(about, "Version")->text(),
                  QStringLiteral("版本: V") + QString::fromLatin1(GetParam().shown));
    });
}

INSTANTIATE_TEST_SUITE_P(Versions, AboutWindowVersionTest,
                         ::testing::Values(VersionCase{"1.0.1", "1.0.1"},
                                           VersionCase{"1.00.0001", "1.0.1"},
                                           VersionCase{"2.10.300", "2.10.300"}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                             // "V1_00_0001"
                             std::string name = std::string("V") + info.param.applicationVersion;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so the dots become underscores.
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

TEST_F(AboutWindowTest, LinkIsBlueWithThePointingHandAndItsToolTip) {
    WhileOpen([](AboutWindow& about) {
        QLabel* link = Find<QLabel>(about, "SiteLink");
        // The link is the colour (38, 165, 213), not underlined, with a 32 x 32 bitmap cursor
        // whose hot spot is at (6, 0).
        EXPECT_EQ(link->palette().color(link->foregroundRole()), QColor(38, 165, 213));
        EXPECT_FALSE(link->font().underline());
        EXPECT_EQ(link->toolTip(), QStringLiteral("点击访问《Fernhollow》"));
        const QCursor cursor = link->cursor();
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(6, 0));
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
    });
}

TEST_F(AboutWindowTest, ClickingTheLinkOpensTheDownloadSiteAndLeavesTheWindowOpen) {
    const bool stillOpen = WhileOpen([](AboutWindow& about) {
        // One click must open the site once and leave the window open, as the two expectations
        // below check.
        QTest::mouseClick(Find<QLabel>(about, "SiteLink"), Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(opener.opened, QStringList({"https://fernhollow.example/"}));
}

TEST_F(AboutWindowTest, ADoubleClickOnTheLinkOpensTheSiteOnce) {
    WhileOpen([](AboutWindow& about) {
        QLabel* link = Find<QLabel>(about, "SiteLink");
        QTest::mouseClick(link, Qt::LeftButton);
        // A click, then a double click, then a stray release: however many presses and releases
        // arrive, the site opens only once.
        QTest::mouseDClick(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton);
    });
    EXPECT_EQ(opener.opened, QStringList({"https://fernhollow.example/"}));
}

// The main window has the game's icon; the about window shows none.
TEST_F(AboutWindowTest, ShowsNoIconOfItsOwnOrItsOwners) {
    QPixmap icon(16, 16);
    icon.fill(Qt::red);
    // The owner is given a red icon so the test shows that the about window does not take on its
    // owner's icon.
    owner.setWindowIcon(QIcon(icon));
    WhileOpen([](AboutWindow& about) { EXPECT_TRUE(about.windowIcon().isNull()); });
}

TEST_F(AboutWindowTest, PressingAndReleasingOutsideTheLinkOpensNothing) {
    WhileOpen([](AboutWindow& about) {
        QLabel* link = Find<QLabel>(about, "SiteLink");
        QTest::mousePress(link, Qt::LeftButton);
        // A press on the link with its release 5 pixels beyond the link's right edge is not a
        // click; a right click opens nothing either.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 0));
        QTest::mouseClick(link, Qt::RightButton);
    });
    EXPECT_TRUE(opener.opened.isEmpty());
}

struct CloseCase {
    // A way of acting on the open window, and whether the window should still be open after it.
    const char* name;
    std::function<void(AboutWindow&)> act;
    bool stillOpen;
};

void PrintTo(const CloseCase& way, std::ostream* out) {
    *out << way.name;
}

class AboutWindowCloseTest : public AboutWindowTest,
                             public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutWindowCloseTest, OnlyTheCloseButtonAndTheCloseBoxCloseTheWindow) {
    // WhileOpen reports whether the window survived the action, which must match the case.
    EXPECT_EQ(WhileOpen(GetParam().act), GetParam().stillOpen);
}

// Escape leaves the window open. The close button, Return on the focused button and a close
// request all end it. Return works because the close button holds the focus.
INSTANTIATE_TEST_SUITE_P(
    Ways, AboutWindowCloseTest,
    ::testing::Values(
        CloseCase{"Escape",
                  [](AboutWindow& about) { QTest::keyClick(about.windowHandle(), Qt::Key_Escape); },
                  true},
        CloseCase{"CloseButton",
                  [](AboutWindow& about) {
                      // This takes the window's first QPushButton without naming it.
                      QTest::mouseClick(about.findChild<QPushButton*>(), Qt::LeftButton);
                  },
                  false},
        CloseCase{"EnterOnTheFocusedButton",
                  [](AboutWindow& about) { QTest::keyClick(about.windowHandle(), Qt::Key_Return); },
                  false},
        CloseCase{"CloseBox", [](AboutWindow& about) { about.close(); }, false}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// Arial at the design's points, at 96 dpi, in the face of Arial's metrics;
// the button's caption is in the window's default font.
const std::vector<DesignControl> AboutControls = {
    {"Warship", "", QRect(24, 16, 64, 64), NoText},
    {"Title", "", QRect(120, 24, 0, 0), {"Liberation Sans", 32, true}},
    {"Version", "", QRect(128, 64, 0, 0), {"Liberation Sans", 12, false}},
    {"Content", "", QRect(24, 96, 289, 89), {"Liberation Sans", 15, false}},
    {"CloseButton", "", QRect(224, 200, 81, 25), WindowFont},
    {"SiteLink", "", QRect(24, 205, 0, 0), {"Liberation Sans", 13, false}},
};

// Labels given a zero size are held to their size hints; Content and CloseButton are held to fixed
// sizes.
TEST_F(AboutWindowTest, PlacesEveryControlAtItsDesignRectangleInItsDesignFont) {
    WhileOpen([](AboutWindow& about) { ExpectDesignLayout(about, AboutControls); });
}

TEST_F(AboutWindowTest, ShowsTheWarshipDrawingAtItsOwnSizeFillingItsPlace) {
    // The committed drawing must be the 64 x 64 of the Warship rectangle, or the comparison below
    // would be against the wrong picture.
    const QImage drawing = ShownDrawing::Drawing(QStringLiteral("plane-large.png"));
    ASSERT_EQ(drawing.size(), QSize(64, 64));
    WhileOpen([&drawing](AboutWindow& about) {
        // The window must be exposed before the grab, or the screen picture would not yet hold the
        // window's painting.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        const QImage screen = ShownDrawing::Screen(about);
        // At least 500 opaque pixels make sure a matching check is not passed by an almost empty
        // drawing.
        EXPECT_GE(ShownDrawing::OpaquePixels(drawing), 500);
        // Every opaque pixel of the drawing must show unchanged with the drawing's corner at (24,
        // 16), the Warship's design corner.
        EXPECT_EQ(ShownDrawing::OpaquePixelsNotShown(screen, QPoint(24, 16), drawing), 0);
    });
}

// The separator from (240, 2880) to (4800, 2880) in twips: a grey line one
// pixel high on row 192 from x = 16, a white line on the row below it from
// x = 17, nothing above them and nothing beyond their ends but for a pixel
// of the line's cap.
TEST_F(AboutWindowTest, DrawsTheEtchedSeparatorAboveTheButtonRow) {
    WhileOpen([](AboutWindow& about) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        const QImage screen = ShownDrawing::Screen(about);
        // The window's background colour from its palette, against which the rows and columns
        // around the lines are checked.
        const QRgb background = about.palette().color(QPalette::Window).rgb();
        // Pixels of a row from x0 to x1, or of a column from y0 to y1, that
        // are not the given colour.
        auto rowOff = [&screen](int y, int x0, int x1, QRgb colour) {
            int off = 0;
            for (int x = x0; x <= x1; ++x) {
                off += (screen.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF) ? 1 : 0;
            }
            return off;
        };
        auto columnOff = [&screen](int x, int y0, int y1, QRgb colour) {
            int off = 0;
            for (int y = y0; y <= y1; ++y) {
                off += (screen.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF) ? 1 : 0;
            }
            return off;
        };
        // Row 194 and the columns x = 15 and x = 320 to 321 are left unchecked, leaving room for
        // the lines' caps and their second row.
        EXPECT_EQ(rowOff(191, 16, 319, background), 0) << "above the grey line";
        EXPECT_EQ(rowOff(192, 16, 319, qRgb(128, 128, 128)), 0) << "the grey line";
        EXPECT_EQ(rowOff(193, 17, 319, qRgb(255, 255, 255)), 0) << "the white line";
        EXPECT_EQ(rowOff(195, 16, 319, background), 0) << "below the white line";
        EXPECT_EQ(columnOff(14, 189, 196, background), 0) << "left of the lines";
        EXPECT_EQ(columnOff(322, 189, 196, background), 0) << "right of the lines";
    });
}

TEST_F(AboutWindowTest, CloseButtonIsTheOnlyControlThatTakesTheFocus) {
    WhileOpen([](AboutWindow& about) {
        auto* button = Find<QPushButton>(about, "CloseButton");
        // The close button holds the focus as soon as the window opens.
        EXPECT_EQ(about.focusWidget(), button);
        // findChildren searches the whole tree, so every nested control except the close button
        // must refuse the focus.
        for (const QWidget* control : about.findChildren<QWidget*>()) {
            if (control != button) {
                EXPECT_EQ(control->focusPolicy(), Qt::NoFocus)
                    << control->objectName().toStdString();
            }
        }
    });
}

} // namespace
} // namespace kestrov

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
