#include "MainWindow.h"

#include "AboutWindow.h"
#include "HelpWindow.h"
#include "OnScreen.h"
#include "ResultPictureCopy.h"
#include "core/GameCommands.h"
#include "resources/AppInfo.h"
#include "ui/drawing/Pictures.h"
#include "ui/drawing/Typography.h"
#include "ui/forms/RuntimeErrorGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

namespace kestrov {

namespace {

// The character code of a key press, as the key-press handler receives it;
// 0 when the key gives no character. Enter is 13 on its own or with Shift;
// with Ctrl, Alt or the logo key it is a different key.
int CharacterCode(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        const Qt::KeyboardModifiers chord =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        return (event.modifiers() & chord) == Qt::NoModifier ? 13 : 0;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().unicode() > 0x7FFF) {
        return 0;
    }
    return text.front().unicode();
}

} // namespace

MainWindow::MainWindow(GameCommands& events, HeldKeys& keys, RuntimeErrorGuard& guard,
                       ITickCounter& clock)
    : commands_(events), keys_(keys), guard_(guard) {
    setObjectName(QStringLiteral("MainWindow"));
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
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    client_->setPalette(buttonFace);
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    CreateMenus();
    CreateField(clock);
    CreateTitleFace();
    connect(&keys_, &HeldKeys::ArrowPressed, steeringTimer_, &Timer::Wake);
    PlaceWindow();
    // Another program took the keyboard: the player is away.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) {
                    OnPlayerAway();
                }
            });

    // Key preview: the window's own platform window sees every key before
    // the control that has the focus.
    createWinId();
    windowHandle()->installEventFilter(this);
}

// While the window's parts are destroyed, the application may still report
// the player leaving; the handlers must not run on what is already gone.
MainWindow::~MainWindow() {
    disconnect(qGuiApp, nullptr, this, nullptr);
}

void MainWindow::CreateMenus() {
    QMenu* control = menuBar()->addMenu(QStringLiteral("操作(&C)"));
    control->setObjectName(QStringLiteral("GameMenu"));
    newGameItem_ = std::make_unique<MenuItem>(*control, QStringLiteral("NewGameItem"),
                                              QStringLiteral("开始新游戏"), Qt::Key_F1);
    pauseItem_ = std::make_unique<MenuItem>(*control, QStringLiteral("PauseItem"),
                                            QStringLiteral("暂停"), Qt::Key_F4);
    pauseItem_->SetEnabled(false);
    control->addSeparator();
    quitItem_ =
        std::make_unique<MenuItem>(*control, QStringLiteral("QuitItem"), QStringLiteral("退出"));

    QMenu* option = menuBar()->addMenu(QStringLiteral("设置(&O)"));
    option->setObjectName(QStringLiteral("SettingsMenu"));
    option->menuAction()->setVisible(false);
    keySettingsItem_ = std::make_unique<MenuItem>(*option, QStringLiteral("KeySettingsItem"),
                                                  QStringLiteral("按键设置"));

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    helpItem_ =
        std::make_unique<MenuItem>(*help, QStringLiteral("HelpItem"), QStringLiteral("游戏说明"));
    help->addSeparator();
    aboutItem_ =
        std::make_unique<MenuItem>(*help, QStringLiteral("AboutItem"), QStringLiteral("关于"));

    connect(&newGameItem_->Action(), &QAction::triggered, this, &MainWindow::OnNewGame);
    connect(&pauseItem_->Action(), &QAction::triggered, this, &MainWindow::OnPauseContinue);
    connect(&quitItem_->Action(), &QAction::triggered, this, &MainWindow::OnQuit);
    connect(&helpItem_->Action(), &QAction::triggered, this, &MainWindow::OnHelp);
    connect(&aboutItem_->Action(), &QAction::triggered, this, &MainWindow::OnAbout);
}

// The steering tick catches up after a hold-up, so a held arrow keeps its
// speed, over as long a hold-up as the stopwatch counts as play: one frame,
// seven steering intervals. The frame tick does not, so every frame the
// player sees is one the hit test judged.
void MainWindow::CreateField(ITickCounter& clock) {
    constexpr int SteeringTicksPerFrame = 7;
    field_ = new PictureBox(*this, QStringLiteral("Field"), QRectF(FaceShownLeft, 120, 9000, 7500));
    steeringTimer_ =
        new Timer(field_, QStringLiteral("SteeringTimer"), 15, SteeringTicksPerFrame, clock);
    frameTimer_ = new Timer(field_, QStringLiteral("FrameTimer"), 100, 1, clock);
    shipSprite_ = new ImageControl(*field_, QStringLiteral("ShipSprite"),
                                   QRectF(4200, 3240, 480, 480), Pictures::Ship);
    connect(steeringTimer_, &Timer::Tick, this, &MainWindow::OnSteeringTick);
    connect(frameTimer_, &Timer::Tick, this, &MainWindow::OnFrameTick);
    field_->setFocus();
}

void MainWindow::CreateTitleFace() {
    titleFace_ =
        new PictureBox(*this, QStringLiteral("TitleFace"), QRectF(FaceHiddenLeft, 120, 9000, 7500));
    setTabOrder(field_, titleFace_);
    resultPanel_ =
        new Frame(*titleFace_, QStringLiteral("ResultPanel"), QRectF(240, 240, 8535, 6975));
    resultPanel_->hide();
    resultPanel_->MakeControlsWhenShown([this] { CreateResultPanel(); });
    resultPicture_ =
        new PictureBox(*titleFace_, QStringLiteral("ResultPicture"), QRectF(0, 0, 255, 255));
    resultPicture_->hide();
}

void MainWindow::CreateResultPanel() {
    medal_ = new ImageControl(*resultPanel_, QStringLiteral("Medal"), QRectF(600, 600, 2055, 2055),
                              Pictures::Celebration);

    const QFont large = Typography::Font(Typography::SongTi, 18.75, true);
    const QFont small = Typography::Font(Typography::SongTi, 15, true);
    const QFont link = Typography::Font(Typography::SongTi, 15, true, true);
    auto label = [this](const char* name, QPointF position, const QString& caption,
                        const QFont& font) {
        return new Label(*resultPanel_, QString::fromLatin1(name), position, caption, font,
                         Qt::white);
    };
    timeLabel_ = label("TimeLabel", {3360, 600}, QStringLiteral("时间:"), large);
    starsLabel_ = label("StarsLabel", {3360, 1440}, QStringLiteral("水平:"), large);
    rankLabel_ = label("RankLabel", {3360, 2280}, QStringLiteral("头衔:"), large);
    resultIdLabel_ = label("ResultIdLabel", {600, 3840}, QStringLiteral("GUID:"), small);
    copyLink_ = label("CopyLink", {600, 5520}, QStringLiteral("复制成绩到剪贴板"), link);
    signature_ = label("Signature", {6120, 6600}, QStringLiteral("——《Kestrov》"), small);
    copyLink_->setCursor(Pictures::HandCursor(devicePixelRatioF()));
    connect(copyLink_, &Label::Click, this, &MainWindow::OnCopyResult);
}

Label& MainWindow::ResultLabel(Label* const& label) {
    resultPanel_->MakeControls();
    return *label;
}

// The client area, below the menu bar, starts at its stored position when
// the window fits on the screen there; otherwise the window moves just
// enough to lie on it.
void MainWindow::PlaceWindow() {
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(ClientWidthPx, ClientHeightPx + menuHeight);
    setGeometry(QRect(ClientPositionPx - QPoint(0, menuHeight), size()));
    KeepOnScreen(*this, geometry());
}

void MainWindow::SetTitle(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
}

void MainWindow::Show() {
    show();
    raise();
    activateWindow();
}

void MainWindow::ShowHelp() {
    HelpWindow::ShowModeless(this);
}

void MainWindow::ShowAbout() {
    AboutWindow::ShowModal(this);
}

UnitScale MainWindow::ClientScale() const {
    return UnitScale::Twips(client_->size());
}

void MainWindow::PresentFieldWith(std::unique_ptr<IClientView> view) {
    fieldView_ = std::move(view);
}

void MainWindow::StopTimers() {
    frameTimer_->SetEnabled(false);
    steeringTimer_->SetEnabled(false);
}

// One copy at a time. The keys and clicks meant for this window that arrive
// while a copy runs, its message box included, are dropped: they were aimed
// at a panel the player no longer saw, and X hands them over before the box
// takes the keyboard, so a waiting F1 would start a game behind the box.
void MainWindow::OnCopyResult() {
    if (copying_) {
        return;
    }
    copying_ = true;
    CopyResultPicture({*titleFace_, titleFace_->ClientRect(), resultPicture_->Image()});
    copying_ = false;
}

bool MainWindow::IsInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

void MainWindow::OnFrameTick() {
    const std::uint32_t late = frameTimer_->LateMs();
    Run([this, late] { commands_.OnFrameTick(late); });
}

// With no arrow down a steering tick moves nothing, so the steering timer
// sleeps until an arrow is pressed rather than wake the player's machine 67
// times a second for nothing.
void MainWindow::OnSteeringTick() {
    const std::uint32_t late = steeringTimer_->LateMs();
    Run([this, late] { commands_.OnSteeringTick(late); });
    if (!keys_.AnyArrowDown()) {
        steeringTimer_->Sleep();
    }
}

void MainWindow::OnNewGame() {
    Forward(&GameCommands::OnNewGame);
    RestartTimers();
}

void MainWindow::OnPauseContinue() {
    Forward(&GameCommands::OnPauseContinue);
}

// The design binds nothing to this item; here it ends the program.
void MainWindow::OnQuit() {
    close();
}

void MainWindow::OnHelp() {
    Forward(&GameCommands::OnHelp);
}

void MainWindow::OnAbout() {
    Forward(&GameCommands::OnAbout);
}

void MainWindow::OnPlayerAway() {
    Forward(&GameCommands::OnPlayerAway);
}

// Every key and click for this window reaches its platform window first,
// after the held keys have seen it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle()) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (copying_ && IsInput(*event)) {
        event->accept();
        return true;
    }
    const QEvent::Type type = event->type();
    const bool isKey =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (!isKey || QApplication::activePopupWidget() != nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // The arrows steer through the held keys alone.
    if (type != QEvent::ShortcutOverride && HeldKeys::IsArrow(key.key())) {
        return true;
    }
    // A held key's repeats are no new presses: they reach neither a menu
    // shortcut nor the key-press handler.
    if (keys_.IsRepeat(key)) {
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        OnKeyPress(key);
    }
    return false;
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        OnPlayerAway();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::OnKeyPress(const QKeyEvent& event) {
    const int code = CharacterCode(event);
    if (code == 0) {
        return;
    }
    const bool wasPlaying = frameTimer_->Enabled();
    Run([this, code] { commands_.OnKeyPress(Int16(static_cast<std::int16_t>(code))); });
    // A key that enables the timers is Enter on the title: it starts a game.
    if (!wasPlaying && frameTimer_->Enabled()) {
        RestartTimers();
    }
}

// A new game's timers start on a fresh interval. Only a continued game keeps
// the phase its timers had, so that pausing cannot put off a frame.
void MainWindow::RestartTimers() {
    steeringTimer_->Restart();
    frameTimer_->Restart();
}

void MainWindow::Forward(void (GameCommands::*handler)()) {
    Run([&events = commands_, handler] { (events.*handler)(); });
}

void MainWindow::Run(const std::function<void()>& command) {
    guard_.Run(command);
    if (fieldView_) {
        fieldView_->Flush();
    }
}

} // namespace kestrov
