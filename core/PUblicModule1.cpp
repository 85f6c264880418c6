/*
 * Runs the game's state machine over frmMain. SetGameState calls an Enter step that swaps the
 * title face and the field, sets the pause item, caption and timers, and starts or stops the
 * stopwatch. NewGame rebuilds the ship and all 54 meteorites, and GameOver freezes and reports the
 * time. The hit and field tests read the ship and the slots, and raise runtime errors for a
 * missing ship, an empty slot or a bad index.
 */
#include "PUblicModule1.h"

#include "Field.h"
#include "GUID.h"
#include "RankLadder.h"
#include "TimeText.h"

#include <cmath>

namespace kestrov {

namespace {

constexpr double HitDistance = 16.5;
constexpr std::int16_t FieldMarginX = 308;
constexpr std::int16_t FieldMarginY = 258;

} // namespace

PUblicModule1::PUblicModule1(WindowFactory createWindow, ITickCounter& ticks, IRandom& random,
                             IGuidSource& guids)
    : createWindow_(std::move(createWindow)), timing_(ticks), random_(random), guids_(guids) {}

IMainWindow& PUblicModule1::frmMain() {
    if (window_ == nullptr) {
        window_ = &createWindow_();
        LoadField(*window_);
    }
    return *window_;
}

void PUblicModule1::Main() {
    // StateNone matches no Enter step, so this only stores -1. The offsets are set before the
    // title is entered, and entering the title is what first creates the window.
    SetGameState(StateNone);
    centerDX_ = 12;
    centerDY_ = -12;
    SetGameState(StateTitle);
    frmMain().Show();
}

void PUblicModule1::SetGameState(std::int32_t state) {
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
    // The state is stored after its Enter step, so during that step GameState() still reports the
    // old state. Unknown codes run no step but are stored as given.
    gameState_ = state;
}

void PUblicModule1::EnterTitle() {
    frmMain().m_Control_pausecontinue().SetEnabled(false);
    frmMain().GameShow().LoadResPicture("LOGO");
    frmMain().GameShow_Frame().SetVisible(false);
    frmMain().GameShow().SetLeft(FaceShownLeft);
    frmMain().GameBox().SetLeft(FaceHiddenLeft);
    timing_.ResetTiming();
}

void PUblicModule1::EnterPlaying() {
    IMainWindow& window = frmMain();
    window.GameShow().SetLeft(FaceHiddenLeft);
    window.GameBox().SetLeft(FaceShownLeft);
    window.m_Control_pausecontinue().SetCaption("暂停");
    window.m_Control_pausecontinue().SetEnabled(true);
    window.SetCaption("Kestrov");
    window.Timer_Plane().SetEnabled(true);
    window.Timer1().SetEnabled(true);
    timing_.StartTiming();
}

void PUblicModule1::EnterPaused() {
    timing_.StopTiming();
    IMainWindow& window = frmMain();
    window.m_Control_pausecontinue().SetCaption("继续");
    window.SetCaption(std::string("Kestrov") + "-[已暂停]");
    window.Timer_Plane().SetEnabled(false);
    window.Timer1().SetEnabled(false);
}

void PUblicModule1::EnterOver() {
    timing_.StopTiming();
    IMainWindow& window = frmMain();
    window.m_Control_pausecontinue().SetEnabled(false);
    window.GameShow().ClearPicture();
    window.GameShow_Frame().SetVisible(true);
    window.GameShow().SetLeft(FaceShownLeft);
    window.GameBox().SetLeft(FaceHiddenLeft);
    window.GameBox().Cls();
    window.Timer_Plane().SetEnabled(false);
    window.Timer1().SetEnabled(false);
}

void PUblicModule1::NewGame() {
    // Assigning the new ship releases the one from any earlier game; the sprite is then placed at
    // its starting corner.
    playerPlane_ = std::make_unique<Plane>();
    IImage& sprite = frmMain().ImgPlane();
    sprite.SetLeft(static_cast<float>(playerPlane_->PosX().Value()));
    sprite.SetTop(static_cast<float>(playerPlane_->PosY().Value()));
    for (Int16 i = 0; i < Int16(PointCount); i += 1) {
        RenewPoint(i);
    }
    frmMain().Timer1().SetEnabled(true);
}

void PUblicModule1::TogglePause() {
    if (gameState_ == StatePlaying) {
        SetGameState(StatePaused);
    } else if (gameState_ == StatePaused) {
        SetGameState(StatePlaying);
    }
}

void PUblicModule1::GameOver() {
    // Entering StateOver stops the stopwatch, so the time read next is final. The reset at the end
    // comes only after every caption has used that time.
    SetGameState(StateOver);
    const Int32 t = timing_.ElapsedMs();
    IMainWindow& window = frmMain();
    window.Game_result_Time().SetCaption(ResultTimeText(t));
    const RankRow& rank = RankFor(t);
    window.Game_result_Level().SetCaption("水平:" + std::string(rank.stars));
    window.Game_result_Title().SetCaption("头衔:" + std::string(rank.title));
    window.gameresult_guid().SetCaption("GUID:\r\n" + NewGuidString(guids_));
    timing_.ResetTiming();
}

bool PUblicModule1::IsOutOfField(const Int16& x, const Int16& y) const {
    // Meteorites spawn at x = ±300 and y = ±250, inside these margins. One counts as out only past
    // 308 or 258, for example at x = -309.
    if (Abs(x) > Int16(FieldMarginX)) {
        return true;
    }
    return Abs(y) > Int16(FieldMarginY);
}

bool PUblicModule1::IsHit(const Int16& index) const {
    const Int16 shipX = Ship().PosX();
    const Int16 pointX = Points(index).PosX();
    const Int16 shipY = Ship().PosY();
    const Int16 pointY = Points(index).PosY();
    return IsHitAt(shipX, shipY, pointX, pointY);
}

bool PUblicModule1::IsHitAt(Int16 shipX, Int16 shipY, Int16 pointX, Int16 pointY) const {
    // Example: a meteorite at (shipX + 12, shipY - 12) gives dx = -12 and dy = 12, which the
    // offset turns into 0 and 0, a hit. Moving it 17 further right gives a distance of 17, a miss;
    // 16 further still hits.
    Int16 dx = shipX - pointX;
    Int16 dy = shipY - pointY;
    CenterOffset(dx, dy);
    const double d = std::sqrt(std::pow(dx.Value(), 2) + std::pow(dy.Value(), 2));
    return d < HitDistance;
}

void PUblicModule1::CenterOffset(Int16& dx, Int16& dy) const {
    dx = Abs(dx + centerDX_);
    dy = Abs(dy + centerDY_);
}

Plane& PUblicModule1::Ship() const {
    if (!playerPlane_) {
        throw RuntimeError::ObjectNotSet();
    }
    return *playerPlane_;
}

std::size_t PUblicModule1::Slot(Int16 index) {
    // Valid slots are 0 to 53; any other index raises the subscript error before the array is
    // touched.
    if (index < Int16(0) || index >= Int16(PointCount)) {
        throw RuntimeError::SubscriptOutOfRange();
    }
    return static_cast<std::size_t>(index.Value());
}

Point& PUblicModule1::Points(Int16 index) const {
    const auto& point = points_[Slot(index)];
    if (!point) {
        throw RuntimeError::ObjectNotSet();
    }
    return *point;
}

void PUblicModule1::RenewPoint(Int16 index) {
    auto& slot = points_[Slot(index)];
    // The old meteorite is freed before the new one is built. If construction throws, the slot is
    // left empty and Points raises the not-set error for it.
    slot.reset();
    slot = std::make_unique<Point>(random_);
}

} // namespace kestrov
