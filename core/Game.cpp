/*
 * Holds the game's rules: state changes, the ship, the meteorite slots and the hit test, acting on
 * the window only through IMainWindow. Window() creates the window on first use and sets it up
 * once with SetUpField. SetState runs the step for entering the new state before recording it, so
 * that step still sees the old state_. Start passes through StateNone to StateTitle and shows the
 * window. NewGame must run before any frame, since Ship() and Meteorite() throw until the ship and
 * slots are filled.
 */
#include "Game.h"

#include "Field.h"
#include "results/RankLadder.h"
#include "results/ResultId.h"
#include "results/TimeText.h"

#include <cmath>

namespace kestrov {

namespace {

// Hit when the offset distance is under 16.5 units; with dx 9 and dy 13 it is about 15.8, a hit.
constexpr double HitDistance = 16.5;
// Out of the field once |x| exceeds 308 or |y| exceeds 258, 8 units past the 300 and 250 edges.
constexpr std::int16_t FieldMarginX = 308;
constexpr std::int16_t FieldMarginY = 258;

} // namespace

Game::Game(WindowFactory createWindow, ITickCounter& ticks, IRandom& random, IGuidSource& guids)
    : createWindow_(std::move(createWindow)), timing_(ticks), random_(random), guids_(guids) {}

IMainWindow& Game::Window() {
    if (window_ == nullptr) {
        // Only the address is kept; Game does not own the window.
        window_ = &createWindow_();
        SetUpField(*window_);
    }
    return *window_;
}

void Game::Start() {
    SetState(StateNone);
    // Added to the ship-to-meteorite differences before the hit distance is taken.
    shipCentreDX_ = 12;
    shipCentreDY_ = -12;
    SetState(StateTitle);
    Window().Show();
}

void Game::SetState(GameState state) {
    switch (state) {
    case StateTitle:
        EnterTitle();
        break;
    case StatePlaying:
        EnterPlaying();
        break;
    case StatePaused:
        EnterPaused();
        break;
    case StateOver:
        EnterOver();
        break;
    default:
        break;
    }
    // Recorded after the entering step, so the steps never see the state they are entering.
    state_ = state;
}

void Game::EnterTitle() {
    Window().PauseItem().SetEnabled(false);
    Window().TitleFace().ShowTitlePicture();
    Window().ResultPanel().SetVisible(false);
    Window().TitleFace().SetLeft(IMainWindow::FaceShownLeft);
    Window().Field().SetLeft(IMainWindow::FaceHiddenLeft);
    timing_.Reset();
}

void Game::EnterPlaying() {
    IMainWindow& window = Window();
    window.TitleFace().SetLeft(IMainWindow::FaceHiddenLeft);
    window.Field().SetLeft(IMainWindow::FaceShownLeft);
    window.PauseItem().SetText("暂停");
    window.PauseItem().SetEnabled(true);
    window.SetTitle("Kestrov");
    window.SteeringTimer().SetEnabled(true);
    window.FrameTimer().SetEnabled(true);
    timing_.Start();
}

void Game::EnterPaused() {
    // The overdue time is read while the frame timer is still enabled, before the lines below
    // switch it off.
    timing_.Stop(Window().FrameTimer().OverdueMs());
    IMainWindow& window = Window();
    window.PauseItem().SetText("继续");
    window.SetTitle(std::string("Kestrov") + "-[已暂停]");
    window.SteeringTimer().SetEnabled(false);
    window.FrameTimer().SetEnabled(false);
}

void Game::EnterOver() {
    timing_.Stop(Window().FrameTimer().OverdueMs());
    IMainWindow& window = Window();
    window.PauseItem().SetEnabled(false);
    window.TitleFace().ClearPicture();
    window.ResultPanel().SetVisible(true);
    window.TitleFace().SetLeft(IMainWindow::FaceShownLeft);
    window.Field().SetLeft(IMainWindow::FaceHiddenLeft);
    window.Field().Clear();
    window.SteeringTimer().SetEnabled(false);
    window.FrameTimer().SetEnabled(false);
}

void Game::NewGame() {
    ship_ = std::make_unique<kestrov::Ship>();
    IImage& sprite = Window().ShipSprite();
    sprite.SetLeft(static_cast<float>(ship_->X().Value()));
    sprite.SetTop(static_cast<float>(ship_->Y().Value()));
    for (Int16 i = 0; i < Int16(MeteoriteCount); i += 1) {
        RenewMeteorite(i);
    }
    // Only the frame timer is switched on here; EnterPlaying switches on both.
    Window().FrameTimer().SetEnabled(true);
}

void Game::TogglePause() {
    // In any other state the toggle has no effect.
    if (state_ == StatePlaying) {
        SetState(StatePaused);
    } else if (state_ == StatePaused) {
        SetState(StatePlaying);
    }
}

void Game::GameOver() {
    SetState(StateOver);
    // EnterOver has already stopped the timing, so this is the final elapsed time.
    const Int32 t = timing_.ElapsedMs();
    IMainWindow& window = Window();
    window.TimeLabel().SetText(ResultTimeText(t));
    const RankRow& rank = RankFor(t);
    window.StarsLabel().SetText("水平:" + std::string(rank.stars));
    window.RankLabel().SetText("头衔:" + std::string(rank.title));
    window.ResultIdLabel().SetText("GUID:\r\n" + NewResultId(guids_));
    // Cleared only after its value has gone into the result labels.
    timing_.Reset();
}

bool Game::IsOutOfField(const Int16& x, const Int16& y) const {
    if (Abs(x) > Int16(FieldMarginX)) {
        return true;
    }
    return Abs(y) > Int16(FieldMarginY);
}

bool Game::IsHit(const Int16& index) const {
    const Int16 shipX = Ship().X();
    const Int16 pointX = Meteorite(index).X();
    const Int16 shipY = Ship().Y();
    const Int16 pointY = Meteorite(index).Y();
    return IsHitAt(shipX, shipY, pointX, pointY);
}

bool Game::IsHitAt(Int16 shipX, Int16 shipY, Int16 pointX, Int16 pointY) const {
    Int16 dx = shipX - pointX;
    Int16 dy = shipY - pointY;
    // The offset is added before the absolute value: ship at (0,0), point at (10,-5) gives dx
    // -10+12 = 2 and dy 5-12 = -7, so 2 and 7, distance about 7.3, a hit.
    ShipCentreOffset(dx, dy);
    const double d = std::sqrt(std::pow(dx.Value(), 2) + std::pow(dy.Value(), 2));
    return d < HitDistance;
}

void Game::ShipCentreOffset(Int16& dx, Int16& dy) const {
    dx = Abs(dx + shipCentreDX_);
    dy = Abs(dy + shipCentreDY_);
}

Ship& Game::Ship() const {
    if (!ship_) {
        throw RuntimeError::ObjectNotSet();
    }
    return *ship_;
}

std::size_t Game::Slot(Int16 index) {
    // Indices outside 0 to MeteoriteCount-1 throw instead of reading past the array.
    if (index < Int16(0) || index >= Int16(MeteoriteCount)) {
        throw RuntimeError::SubscriptOutOfRange();
    }
    return static_cast<std::size_t>(index.Value());
}

Meteorite& Game::Meteorite(Int16 index) const {
    const auto& point = meteorites_[Slot(index)];
    // An empty slot throws, so a frame before NewGame fails rather than dereferencing null.
    if (!point) {
        throw RuntimeError::ObjectNotSet();
    }
    return *point;
}

void Game::RenewMeteorite(Int16 index) {
    auto& slot = meteorites_[Slot(index)];
    // The slot is emptied first, so it stays empty if building the new meteorite throws.
    slot.reset();
    slot = std::make_unique<kestrov::Meteorite>(random_);
}

} // namespace kestrov
