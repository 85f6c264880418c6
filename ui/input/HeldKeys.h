#pragma once

#include "core/IKeyboard.h"

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <map>

class QKeyEvent;

namespace kestrov {

// The keys held down while any of the game's windows has the keyboard: the
// main window, help, about, a message box or a menu. Every key event that
// reaches one of the application's windows feeds it, so a key that went
// down in one window and is released in another is held in between, and a
// press of a held key is a repeat wherever it arrives: under X with
// detectable auto-repeat a held key repeats as presses alone, which Qt does
// not mark. When another program takes the keyboard every key is let go,
// since its release goes there; the keyboard passing from one of the game's
// windows to another, with no window of it active for a moment between,
// lets go of nothing.
class HeldKeys : public QObject, public IKeyboard {
    Q_OBJECT
public:
    // Watches the key events of every window of the application from now on.
    HeldKeys();

    // Whether the key event being handled repeats a key that is held: a
    // press, the shortcut check that comes before it, or a release.
    bool IsRepeat(const QKeyEvent& event) const;
    // Whether the key of this native scan code (under X, the key code) is
    // held.
    bool IsDown(std::uint32_t nativeScanCode) const;
    bool AnyArrowDown() const;
    // The four arrows as virtual keys.
    bool GetKeyboardState(KeyState& keys) override;

    static bool IsArrow(int key);

signals:
    // An arrow that was up went down.
    void ArrowPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A key by its scan code; by its key code where the event has none, as
    // Qt's own test events have none.
    using KeyId = std::uint64_t;
    static KeyId Id(const QKeyEvent& event);

    void Judge(const QKeyEvent& event);
    bool Press(const QKeyEvent& event);
    void Clear();

    // The key code each held key had when it went down.
    std::map<KeyId, int> down_;
    // The key whose shortcut check came before its press, and whether it was
    // a repeat: the press that follows is the same.
    KeyId checked_ = 0;
    bool checkedRepeat_ = false;
    // The last event judged, and whether it was a repeat.
    const QEvent* judged_ = nullptr;
    bool judgedRepeat_ = false;
    // Runs while no window of the game is active; when it runs out, another
    // program has the keyboard.
    QTimer away_;
};

} // namespace kestrov
