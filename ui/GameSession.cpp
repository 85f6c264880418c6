#include "GameSession.h"

#include "XKeyRepeat.h"

namespace kestrov {

GameSession::GameSession(ITickCounter& ticks, IRandom& random, IGuidSource& guids)
    : guard_([this] {
          if (window_) {
              window_->StopTimers();
          }
      }),
      module_(
          [this]() -> IMainWindow& {
              window_ = std::make_unique<frmMain>(events_, keyboard_, guard_);
              return *window_;
          },
          ticks, random, guids),
      events_(module_, keyboard_) {}

bool GameSession::Start() {
    // Before the first key: under X a held arrow then repeats without releases.
    XKeyRepeat::RepeatWithPressesOnly();
    guard_.Run([this] { module_.Main(); });
    return !guard_.Failed();
}

} // namespace kestrov
