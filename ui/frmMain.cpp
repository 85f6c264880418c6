/*
 * Builds the main window and forwards its input to the game rules. The constructor makes the
 * menus, the field GameBox with its two timers and the plane, and the title face GameShow, whose
 * result controls are made only when first needed; it then sizes and places the window. A filter
 * on the native window handle sees every key before the focused control: arrows update the
 * KeyboardTracker and are swallowed, and other presses become character codes. Menu commands,
 * timer ticks and key codes reach MainWindowEvents through RuntimeErrorGuard::Run, except quit,
 * which closes the window here.
 */
#include "frmMain.h"

#include "AppInfo.h"
#include "GameState.h"
#include "GetPic_Result.h"
#include "KeyboardTracker.h"
#include "MainWindowEvents.h"
#include "Pictures.h"
#include "RuntimeErrorGuard.h"
#include "Typography.h"
#include "frmAbout.h"
#include "frmHelp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

namespace kestrov {

namespace {

// The character code of a key press, as the key-press handler receives it;
// 0 when the key gives no character.
int KeyAscii(const QKeyEvent& event) {
    // Return and Enter give 13 whatever text they carry. Other codes must fit a signed 16-bit
    // value for the cast in Form_KeyPress: "a" gives 97 and U+4E2D (19981) passes, while anything
    // above 0x7FFF (32767), such as U+FF01, gives 0 and is dropped.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        return 13;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() > 0x7FFF) {
        return 0;
    }
    return text.front().unicode();
}

} // namespace

// The three references are kept, not owned, and must outlive the window.
frmMain::frmMain(MainWindowEvents& events, KeyboardTracker& keyboard, RuntimeErrorGuard& guard)
    : events_(events), keyboard_(keyboard), guard_(guard) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(AppInfo::Title());
    // From a picture: an icon made from a file name reads the file's header and
    // looks for other sizes first, which costs start-up time.
    setWindowIcon(QIcon(Pictures::Load(Pictures::Icon, devicePixelRatioF())));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(ClientWidthPx, ClientHeightPx);
    QPalette buttonFace = client_->palette();
    // The background takes the palette's button colour. Without autoFill the Window role would not
    // be painted.
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    client_->setPalette(buttonFace);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // Order matters here. CreateTitleFace sets the tab order from gameBox_, which CreateField
    // makes. PlaceWindow reads the menu bar's height, so the menus must exist first.
    CreateMenus();
    CreateField();
    CreateTitleFace();
    PlaceWindow();

    // Key preview: the window's own platform window sees every key before
    // the control that has the focus.
    createWinId();
    // createWinId makes the native window, so windowHandle() is not null here.
    windowHandle()->installEventFilter(this);
}

void frmMain::CreateMenus() {
    QMenu* control = menuBar()->addMenu(QStringLiteral("操作(&C)"));
    control->setObjectName(QStringLiteral("m_control"));
    startGame_ = std::make_unique<MenuItem>(*control, QStringLiteral("m_Control_startgame"),
                                            QStringLiteral("开始新游戏"), Qt::Key_F1);
    pauseContinue_ = std::make_unique<MenuItem>(*control, QStringLiteral("m_Control_pausecontinue"),
                                                QStringLiteral("暂停"), Qt::Key_F4);
    // Starts disabled; the game rules reach this item through m_Control_pausecontinue().
    pauseContinue_->SetEnabled(false);
    control->addSeparator()->setObjectName(QStringLiteral("m_henxian1"));
    quit_ = std::make_unique<MenuItem>(*control, QStringLiteral("m_Control_quit"),
                                       QStringLiteral("退出"));

    QMenu* option = menuBar()->addMenu(QStringLiteral("设置(&O)"));
    option->setObjectName(QStringLiteral("m_option"));
    // The settings menu is hidden, and nothing is connected to its single item.
    option->menuAction()->setVisible(false);
    optionControl_ = std::make_unique<MenuItem>(*option, QStringLiteral("m_ooption_Control"),
                                                QStringLiteral("按键设置"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("m_help"));
    helpGame_ = std::make_unique<MenuItem>(*help, QStringLiteral("m_help_Game"),
                                           QStringLiteral("游戏说明"));
    help->addSeparator()->setObjectName(QStringLiteral("m_henxian2"));
    helpAbout_ =
        std::make_unique<MenuItem>(*help, QStringLiteral("m_help_about"), QStringLiteral("关于"));

    connect(&startGame_->Action(), &QAction::triggered, this, &frmMain::m_Control_startgame_Click);
    connect(&pauseContinue_->Action(), &QAction::triggered, this,
            &frmMain::m_Control_pausecontinue_Click);
    connect(&quit_->Action(), &QAction::triggered, this, &frmMain::m_Control_quit_Click);
    connect(&helpGame_->Action(), &QAction::triggered, this, &frmMain::m_help_Game_Click);
    connect(&helpAbout_->Action(), &QAction::triggered, this, &frmMain::m_help_about_Click);
    // An arrow released while a menu is open goes to the menu, not here.
    for (QMenu* menu : {control, help}) {
        // Only the two visible menus clear the tracker; the hidden settings menu cannot open.
        connect(menu, &QMenu::aboutToShow, this, [this] { keyboard_.Clear(); });
    }
}

void frmMain::CreateField() {
    // GameBox and GameShow share one 9000 by 7500 rectangle at top 120. They differ only in their
    // left edge, FaceShownLeft against FaceHiddenLeft.
    gameBox_ =
        new PictureBox(*this, QStringLiteral("GameBox"), QRectF(FaceShownLeft, 120, 9000, 7500));
    timerPlane_ = new Timer(gameBox_, QStringLiteral("Timer_Plane"), 15);
    timer1_ = new Timer(gameBox_, QStringLiteral("Timer1"), 100);
    imgPlane_ = new ImageControl(*gameBox_, QStringLiteral("ImgPlane"),
                                 QRectF(4200, 3240, 480, 480), Pictures::Plane);
    connect(timerPlane_, &Timer::Tick, this, &frmMain::Timer_Plane_Timer);
    connect(timer1_, &Timer::Tick, this, &frmMain::Timer1_Timer);
    // The field takes the focus, so keys the filter lets through go to it.
    gameBox_->setFocus();
}

void frmMain::CreateTitleFace() {
    gameShow_ =
        new PictureBox(*this, QStringLiteral("GameShow"), QRectF(FaceHiddenLeft, 120, 9000, 7500));
    setTabOrder(gameBox_, gameShow_);
    gameShowFrame_ =
        new Frame(*gameShow_, QStringLiteral("GameShow_Frame"), QRectF(240, 240, 8535, 6975));
    gameShowFrame_->hide();
    gameShowFrame_->MakeControlsWhenShown([this] { CreateResultPanel(); });
    picResult_ = new PictureBox(*gameShow_, QStringLiteral("PicResult"), QRectF(0, 0, 255, 255));
    picResult_->hide();
}

void frmMain::CreateResultPanel() {
    image1_ = new ImageControl(*gameShowFrame_, QStringLiteral("Image1"),
                               QRectF(600, 600, 2055, 2055), Pictures::Celebration);

    const QFont large = Typography::Font(Typography::SongTi, 18.75, true);
    const QFont small = Typography::Font(Typography::SongTi, 15, true);
    const QFont link = Typography::Font(Typography::SongTi, 15, true, true);
    // Every result label is white and sits on the frame.
    auto label = [this](const char* name, QPointF position, const QString& caption,
                        const QFont& font) {
        return new Label(*gameShowFrame_, QString::fromLatin1(name), position, caption, font,
                         Qt::white);
    };
    resultTime_ = label("Game_result_Time", {3360, 600}, QStringLiteral("时间:"), large);
    resultLevel_ = label("Game_result_Level", {3360, 1440}, QStringLiteral("水平:"), large);
    resultTitle_ = label("Game_result_Title", {3360, 2280}, QStringLiteral("头衔:"), large);
    resultGuid_ = label("gameresult_guid", {600, 3840}, QStringLiteral("GUID:"), small);
    label1_ = label("Label1", {600, 5520}, QStringLiteral("复制成绩到剪贴板"), link);
    label2_ = label("Label2", {6120, 6600}, QStringLiteral("——《Kestrov》"), small);
    label1_->setCursor(Pictures::HandCursor(devicePixelRatioF()));
    connect(label1_, &Label::Click, this, &frmMain::Label1_Click);
}

// The pointer is taken by reference so that it is read only after MakeControls has run. A copy
// made at the call, before the result panel exists, would still be null on the first call, while
// the reference sees whatever the panel's creation stored there.
Label& frmMain::ResultLabel(Label* const& label) {
    gameShowFrame_->MakeControls();
    return *label;
}

// The client area, below the menu bar, starts at its stored position.
void frmMain::PlaceWindow() {
    // Example: with a 22-pixel menu bar the window is fixed at 615 by 538. Its top goes to 128 −
    // 22 = 106, so the client area's top lands at 128.
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(ClientWidthPx, ClientHeightPx + menuHeight);
    setGeometry(QRect(ClientPositionPx - QPoint(0, menuHeight), size()));
}

void frmMain::SetCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void frmMain::Show() {
    show();
    raise();
    activateWindow();
}

void frmMain::ShowHelp() {
    frmHelp::ShowModeless(this);
}

void frmMain::ShowAbout() {
    frmAbout::ShowModal(this);
}

UnitScale frmMain::ClientScale() const {
    return UnitScale::Twips(client_->size());
}

void frmMain::StopTimers() {
    timer1_->stop();
    timerPlane_->stop();
}

void frmMain::Label1_Click() {
    CopyResultPicture({*gameShow_, gameShow_->ClientRect(), picResult_->Image()});
}

void frmMain::Timer1_Timer() {
    Forward(&MainWindowEvents::Timer1_Timer);
}

void frmMain::Timer_Plane_Timer() {
    Forward(&MainWindowEvents::Timer_Plane_Timer);
}

void frmMain::m_Control_startgame_Click() {
    Forward(&MainWindowEvents::m_Control_startgame_Click);
}

void frmMain::m_Control_pausecontinue_Click() {
    Forward(&MainWindowEvents::m_Control_pausecontinue_Click);
}

// The design binds nothing to this item; here it ends the program.
void frmMain::m_Control_quit_Click() {
    close();
}

void frmMain::m_help_Game_Click() {
    Forward(&MainWindowEvents::m_help_Game_Click);
}

void frmMain::m_help_about_Click() {
    Forward(&MainWindowEvents::m_help_about_Click);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Only presses and releases on this window's own native window are handled here, and none
    // while a popup such as an open menu is up. Everything else goes to QMainWindow.
    if (watched != windowHandle() || !isKey || QApplication::activePopupWidget() != nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (keyboard_.Track(key)) {
        // Arrows, repeats included, are consumed, so the focused control never sees them.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        Form_KeyPress(key);
    }
    // Non-arrow presses and releases go on to the focused control after the press is forwarded.
    return false;
}

void frmMain::changeEvent(QEvent* event) {
    // Losing activation forgets held arrows, whose releases will go to another window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        keyboard_.Clear();
    }
    QMainWindow::changeEvent(event);
}

void frmMain::Form_KeyPress(const QKeyEvent& event) {
    const int code = KeyAscii(event);
    if (code != 0) {
        // code is at most 0x7FFF here, so the cast to std::int16_t keeps its value.
        guard_.Run([this, code] { events_.Form_KeyPress(Int16(static_cast<std::int16_t>(code))); });
    }
}

void frmMain::Forward(void (MainWindowEvents::*handler)()) {
    // events_ is captured by reference and handler as a member-function pointer, so the guard
    // calls the handler on the same MainWindowEvents object.
    guard_.Run([&events = events_, handler] { (events.*handler)(); });
}

} // namespace kestrov
