/*
 * Checks the main window's fixed setup: control rectangles and parents, what is hidden and stopped
 * after loading, field scales, timer intervals and type, result label fonts and colours, and
 * cursors. It also checks client size and position, the title drawing on screen, application
 * names, and the menus. LoadedMainWindow builds a GameSession from fake tick, random and GUID
 * sources and inspects its window before the title state. MainWindowLayout reuses GameFixture for
 * checks that need the window as it runs.
 */
#include "core/GameState.h"
#include "tests/ui/support/GameFixture.h"
#include "tests/ui/support/TimerSeam.h"
#include "tests/ui/support/UiTestMain.h"
#include "ui/drawing/Typography.h"

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace kestrov::testing {
namespace {

using MainWindowLayout = GameFixture;

// The window as it stands right after loading, before the title state.
class LoadedMainWindow : public ::testing::Test {
protected:
    FakeTickCounter ticks;
    FakeRandom random;
    FakeGuidSource guids{FakeGuidSource::Counting};
    GameSession session{ticks, random, guids};
    // The cast assumes the session's window is a MainWindow.
    MainWindow& window = static_cast<MainWindow&>(session.Game().Window());

    // The result panel as a game's end shows it; its controls are made then.
    Frame& ShownPanel() {
        window.ResultPanel().SetVisible(true);
        return window.ResultPanel();
    }
};

// A control's object name, the object name of its expected parent widget, and its geometry in that
// parent's coordinates.
struct ControlCase {
    const char* name;
    const char* parent;
    QRect geometry;
};

// Design rectangles in twips, divided by 15, inside the container's client
// area; a picture box's client area starts inside its 2-pixel border.
const ControlCase FixedControls[] = {
    {"Field", "client", QRect(8, 8, 600, 500)},
    {"TitleFace", "client", QRect(-800, 8, 600, 500)},
    {"ShipSprite", "Field", QRect(2 + 280, 2 + 216, 32, 32)},
    {"ResultPanel", "TitleFace", QRect(2 + 16, 2 + 16, 569, 465)},
    {"Medal", "ResultPanel", QRect(40, 40, 137, 137)},
    {"ResultPicture", "TitleFace", QRect(2, 2, 600, 500)},
};

TEST_F(LoadedMainWindow, PlacesEveryControlAtItsDesignRectangle) {
    // Medal and the other panel controls exist only once the panel has shown.
    ShownPanel();
    // TitleFace at x -800 with width 600 lies entirely left of the client area. Children of
    // picture boxes are offset by the 2-pixel border, so the ship's 280, 216 becomes 282, 218.
    for (const ControlCase& control : FixedControls) {
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr) << control.name;
        // The parent is matched by object name, so the client-area widget must be named "client".
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(control.parent))
            << control.name;
        EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
}

TEST_F(LoadedMainWindow, HidesTheResultPanelAndTheOffScreenCopyAndKeepsTheTimersStopped) {
    EXPECT_TRUE(window.ResultPanel().isHidden());
    EXPECT_TRUE(window.ResultPicture().isHidden());
    // Armed is false for both timers, so nothing ticks until a game starts.
    EXPECT_FALSE(TimerSeam::Armed(window.FrameTimer()));
    EXPECT_FALSE(TimerSeam::Armed(window.SteeringTimer()));
    // Pause stays disabled until a game is running.
    EXPECT_FALSE(window.PauseItem().Action().isEnabled());
}

TEST_F(LoadedMainWindow, SetsUpTheFieldInFieldUnits) {
    EXPECT_FLOAT_EQ(window.Field().ScaleWidth(), 600.0f);
    EXPECT_FLOAT_EQ(window.Field().ScaleHeight(), -500.0f);
    // The face's scale is its 596 x 496 client area in twips at 15 per pixel, that is 8940 x 7440.
    EXPECT_FLOAT_EQ(window.TitleFace().ScaleWidth(), 596.0f * 15);
    EXPECT_FLOAT_EQ(window.TitleFace().ScaleHeight(), 496.0f * 15);
    // 9000 x 7500 is the 600 x 500 pixel drawing times 15.
    EXPECT_FLOAT_EQ(window.ResultPicture().Width(), 9000.0f);
    EXPECT_FLOAT_EQ(window.ResultPicture().Height(), 7500.0f);
}

TEST_F(LoadedMainWindow, RunsTheTimersAtTheirDesignIntervalsInsideTheField) {
    for (Timer* timer : {&window.SteeringTimer(), &window.FrameTimer()}) {
        // Both timers belong to the field.
        EXPECT_EQ(timer->parent(), &window.Field()) << timer->objectName().toStdString();
        // Both use the precise timer type.
        EXPECT_EQ(TimerSeam::Toolkit(*timer).timerType(), Qt::PreciseTimer);
    }
    EXPECT_EQ(window.SteeringTimer().IntervalMs(), 15);
    EXPECT_EQ(window.FrameTimer().IntervalMs(), 100);
}

// A result label's object name, its position in the panel, its caption, its font pixel size, and
// whether it is underlined.
struct LabelCase {
    const char* name;
    QPoint position;
    const char* caption;
    int pixelSize;
    bool underline;
};

// Only CopyLink is underlined, and the three upper labels use 25 pixels against 20 for the rest.
const LabelCase ResultLabels[] = {
    {"TimeLabel", {224, 40}, "时间:", 25, false},
    {"StarsLabel", {224, 96}, "水平:", 25, false},
    {"RankLabel", {224, 152}, "头衔:", 25, false},
    {"ResultIdLabel", {40, 256}, "GUID:", 20, false},
    {"CopyLink", {40, 368}, "复制成绩到剪贴板", 20, true},
    {"Signature", {408, 440}, "——《Kestrov》", 20, false},
};

TEST_F(LoadedMainWindow, DrawsTheResultLabelsWhiteOnTheBlackPanelInBoldSongTi) {
    Frame& panel = ShownPanel();
    // The panel paints its own black background, while each label below leaves autofill off so the
    // black shows through behind the white text.
    EXPECT_TRUE(panel.autoFillBackground());
    EXPECT_EQ(panel.palette().color(panel.backgroundRole()), QColor(Qt::black));
    for (const LabelCase& expected : ResultLabels) {
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(expected.name));
        ASSERT_NE(label, nullptr) << expected.name;
        EXPECT_EQ(label->pos(), expected.position) << expected.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(expected.caption));
        // The label is sized exactly to its size hint, so its text is neither clipped nor padded.
        EXPECT_EQ(label->size(), label->sizeHint()) << expected.name;
        EXPECT_FALSE(label->autoFillBackground()) << expected.name;
        EXPECT_EQ(label->palette().color(label->foregroundRole()), QColor(Qt::white));
        // QFontInfo reports the font actually matched, so these checks fail if the requested face
        // or size cannot be found.
        const QFontInfo font(label->font());
        EXPECT_EQ(font.family(), Typography::SongTiFace) << expected.name;
        EXPECT_EQ(font.pixelSize(), expected.pixelSize) << expected.name;
        EXPECT_TRUE(font.bold()) << expected.name;
        EXPECT_EQ(font.underline(), expected.underline) << expected.name;
    }
}

TEST_F(LoadedMainWindow, GivesTheResultLabelsToTheRulesEvenBeforeThePanelFirstShows) {
    EXPECT_EQ(window.TimeLabel().text(), QStringLiteral("时间:"));
    // The result label already exists inside the panel while the panel is still hidden.
    EXPECT_EQ(window.ResultIdLabel().parentWidget(), &window.ResultPanel());
    EXPECT_TRUE(window.ResultPanel().isHidden());
    ShownPanel();
    EXPECT_TRUE(window.TimeLabel().isVisibleTo(&window.ResultPanel()));
}

TEST_F(LoadedMainWindow, ShowsTheHandOnlyOverTheCopyCommand) {
    ShownPanel();
    auto* copy = window.findChild<QLabel*>(QStringLiteral("CopyLink"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->cursor().shape(), Qt::BitmapCursor);
    // At one device pixel per logical pixel the hot spot is the design point itself; the
    // double-density test expects it doubled.
    EXPECT_EQ(copy->cursor().hotSpot(), QPoint(6, 0));
    // WA_SetCursor stays false on the field and on a plain label, so only the copy command sets
    // its own cursor.
    EXPECT_FALSE(window.Field().testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(window.TimeLabel().testAttribute(Qt::WA_SetCursor));
}

TEST_F(MainWindowLayout, OpensWithAFixedClientAreaAtItsStoredPosition) {
    QWidget& client = Control("client");
    EXPECT_EQ(client.size(), QSize(615, 516));
    // The client area's top-left corner sits at this fixed screen position.
    EXPECT_EQ(client.mapToGlobal(QPoint(0, 0)), QPoint(138, 128));
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize());
    EXPECT_TRUE(Window().windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(Window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(Window().windowIcon().isNull());
    // The client area uses the button colour as its window background.
    EXPECT_EQ(client.palette().color(QPalette::Window), client.palette().color(QPalette::Button));
    // Focus starts on the field.
    EXPECT_EQ(QApplication::focusWidget(), &Window().Field());
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        // Sizes that differ count every pixel of a as differing.
        return a.width() * a.height();
    }
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differing;
}

// The title drawing is 600 x 500 pixels, the face's outer size; inside the
// face's 2-pixel border it shows from its top-left corner, so its rightmost
// and bottom 4 pixels are cut off.
TEST_F(MainWindowLayout, ShowsTheTitleFromItsTopLeftCornerWithoutItsLastFourColumnsAndRows) {
    const QString drawings = qEnvironmentVariable("KESTROV_PICTURES_DIR");
    ASSERT_FALSE(drawings.isEmpty());
    const QImage drawing =
        QImage(drawings + QStringLiteral("/logo.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawing.size(), QSize(600, 500));

    // Delivers pending events first, so the screen grab below reflects the window as currently
    // laid out.
    QCoreApplication::sendPostedEvents();
    const QImage screen = Window()
                              .screen()
                              ->grabWindow(Window().winId())
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    PictureBox& face = Window().TitleFace();
    const QPoint faceAt = face.mapTo(&Window(), QPoint(0, 0));
    // The face's client area starts inside the 2-pixel border and is 600 - 2 x 2 = 596 pixels wide
    // and 500 - 4 = 496 pixels high.
    const QImage shown = screen.copy(QRect(faceAt + QPoint(2, 2), QSize(596, 496)));
    EXPECT_EQ(DifferingPixels(shown, drawing.copy(0, 0, 596, 496)), 0);
}

TEST_F(MainWindowLayout, NamesTheApplicationAfterTheGameAndItsMaker) {
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Kestrov"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.0.1"));
    EXPECT_EQ(QApplication::organizationName(), QStringLiteral("Orvane个人工作室"));
}

struct MenuItemCase {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabled;
};

TEST_F(MainWindowLayout, ShowsOnlyTheControlAndHelpMenusWithTheirItems) {
    QStringList shown;
    // Only visible top-level menus are collected; the settings menu exists but is hidden.
    for (QAction* menu : Window().menuBar()->actions()) {
        if (menu->isVisible()) {
            shown << menu->text();
        }
    }
    EXPECT_EQ(shown, QStringList({QStringLiteral("操作(&C)"), QStringLiteral("帮助(&H)")}));

    const MenuItemCase items[] = {
        {"NewGameItem", "开始新游戏", QKeySequence(Qt::Key_F1), true},
        {"PauseItem", "暂停", QKeySequence(Qt::Key_F4), false},
        {"QuitItem", "退出", {}, true},
        {"KeySettingsItem", "按键设置", {}, true},
        {"HelpItem", "游戏说明", {}, true},
        {"AboutItem", "关于", {}, true},
    };
    for (const MenuItemCase& item : items) {
        QAction& action = Action(item.name);
        EXPECT_EQ(action.text(), QString::fromUtf8(item.caption)) << item.name;
        // An empty QKeySequence means the item has no shortcut.
        EXPECT_EQ(action.shortcut(), item.shortcut) << item.name;
        EXPECT_EQ(action.isEnabled(), item.enabled) << item.name;
    }
    auto* option = Window().findChild<QMenu*>(QStringLiteral("SettingsMenu"));
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->title(), QStringLiteral("设置(&O)"));
    EXPECT_FALSE(option->menuAction()->isVisible());
}

TEST_F(MainWindowLayout, SeparatesTheQuitItemAndTheAboutItem) {
    // Lists a menu's entries in order, writing each separator as "-".
    auto menuTexts = [this](const char* name) {
        QStringList texts;
        for (QAction* action : Window().findChild<QMenu*>(QString::fromLatin1(name))->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    };
    EXPECT_EQ(menuTexts("GameMenu"),
              QStringList({QStringLiteral("开始新游戏"), QStringLiteral("暂停"),
                           QStringLiteral("-"), QStringLiteral("退出")}));
    EXPECT_EQ(menuTexts("HelpMenu"), QStringList({QStringLiteral("游戏说明"), QStringLiteral("-"),
                                                  QStringLiteral("关于")}));
}

} // namespace
} // namespace kestrov::testing

int main(int argc, char** argv) {
    return kestrov::testing::RunUiTests(argc, argv);
}
