#include "GameSession.h"

#include "ui/x11/XFieldWindow.h"
#include "ui/x11/XKeyRepeat.h"
#include "ui/x11/XKeyRepeatFilter.h"

#include <QApplication>

namespace kestrov {

GameSession::GameSession(ITickCounter& ticks, IRandom& random, IGuidSource& guids)
    : guard_([this] {
          if (window_) {
              window_->StopTimers();
          }
      }),
      game_([this, &ticks]() -> IMainWindow& { return CreateWindow(ticks); }, ticks, random, guids),
      commands_(game_, keys_) {}

// The window, and on X the platform's back end: the field shows through an
// X window of the game's own, and held keys' repeats are dropped before Qt
// handles them. KESTROV_PORTABLE_FIELD=1 keeps the field on Qt's painting,
// to tell a fault of the back end from one of the game.
MainWindow& GameSession::CreateWindow(ITickCounter& ticks) {
    window_ = std::make_unique<MainWindow>(commands_, keys_, guard_, ticks);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return *window_;
    }
    if (qEnvironmentVariableIntValue("KESTROV_PORTABLE_FIELD") != 1) {
        window_->PresentFieldWith(XFieldWindow::Create(window_->Field(), window_->ShipSprite()));
    }
    keyRepeats_ = std::make_unique<XKeyRepeatFilter>(
        static_cast<std::uint32_t>(window_->winId()),
        [this](std::uint32_t keyCode) { return keys_.IsDown(keyCode); });
    qApp->installNativeEventFilter(keyRepeats_.get());
    return *window_;
}

bool GameSession::Start() {
    // Before the first key: under X a held arrow then repeats without releases.
    XKeyRepeat::RepeatWithPressesOnly();
    guard_.Run([this] { game_.Start(); });
    return !guard_.Failed();
}

} // namespace kestrov
