#include "GameSession.h"

#include "XKeyRepeat.h"

namespace kestrov {

GameSession::GameSession(ITickCounter& ticks, IRandom& random, IGuidSource& guids)
    : guard_([this] {
          if (window_) {
              window_->StopTimers();
          }
      }),
      game_(
          [this, &ticks]() -> IMainWindow& {
              window_ = std::make_unique<MainWindow>(commands_, keyboard_, guard_, ticks);
              return *window_;
          },
          ticks, random, guids),
      commands_(game_, keyboard_) {}

bool GameSession::Start() {
    // Before the first key: under X a held arrow then repeats without releases.
    XKeyRepeat::RepeatWithPressesOnly();
    guard_.Run([this] { game_.Start(); });
    return !guard_.Failed();
}

} // namespace kestrov
