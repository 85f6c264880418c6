#include "HeldKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <algorithm>

namespace kestrov {

namespace {

constexpr std::uint64_t NoScanCode = std::uint64_t{1} << 32;
// Longer than the keyboard takes to pass between two of the game's windows.
constexpr int AwayAfterMs = 500;

// Qt numbers the arrow keys left, up, right, down, as the virtual keys do.
int ArrowIndex(int key) {
    if (key >= Qt::Key_Left && key <= Qt::Key_Down) {
        return key - Qt::Key_Left;
    }
    return -1;
}

} // namespace

HeldKeys::HeldKeys() {
    qApp->installEventFilter(this);
    away_.setSingleShot(true);
    away_.setInterval(AwayAfterMs);
    connect(&away_, &QTimer::timeout, this, &HeldKeys::Clear);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    away_.stop();
                } else if (!away_.isActive()) {
                    away_.start();
                }
            });
}

bool HeldKeys::IsRepeat(const QKeyEvent& event) const {
    return &event == judged_ ? judgedRepeat_ : event.isAutoRepeat();
}

bool HeldKeys::IsDown(std::uint32_t nativeScanCode) const {
    return nativeScanCode != 0 && down_.contains(nativeScanCode);
}

bool HeldKeys::AnyArrowDown() const {
    return std::any_of(down_.begin(), down_.end(),
                       [](const auto& held) { return IsArrow(held.second); });
}

bool HeldKeys::GetKeyboardState(KeyState& keys) {
    keys.fill(0);
    for (const auto& [id, key] : down_) {
        if (IsArrow(key)) {
            keys[VK_LEFT + ArrowIndex(key)] = KeyDownBit;
        }
    }
    return true;
}

bool HeldKeys::IsArrow(int key) {
    return ArrowIndex(key) >= 0;
}

// A key event reaches the window it is for first, and from there the
// widgets: each is judged once, where it reaches a window.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool isKey =
        type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    if (isKey && watched->isWindowType()) {
        Judge(static_cast<const QKeyEvent&>(*event));
    }
    return false;
}

HeldKeys::KeyId HeldKeys::Id(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? KeyId{event.nativeScanCode()}
                                       : NoScanCode | static_cast<std::uint32_t>(event.key());
}

void HeldKeys::Judge(const QKeyEvent& event) {
    const KeyId id = Id(event);
    bool repeat = event.isAutoRepeat();
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        repeat = Press(event);
        checked_ = id;
        checkedRepeat_ = repeat;
        break;
    case QEvent::KeyPress:
        repeat = checked_ == id ? checkedRepeat_ : Press(event);
        checked_ = 0;
        break;
    case QEvent::KeyRelease:
        if (!repeat) {
            down_.erase(id);
            checked_ = 0;
        }
        break;
    default:
        break;
    }
    judged_ = &event;
    judgedRepeat_ = repeat;
}

// Whether the press repeats a held key; a fresh one holds it.
bool HeldKeys::Press(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return true;
    }
    const bool fresh = down_.emplace(Id(event), event.key()).second;
    if (fresh && IsArrow(event.key())) {
        emit ArrowPressed();
    }
    return !fresh;
}

void HeldKeys::Clear() {
    down_.clear();
    checked_ = 0;
}

} // namespace kestrov
