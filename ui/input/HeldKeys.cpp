#include "HeldKeys.h"

#include <QKeyEvent>

namespace kestrov {

bool HeldKeys::IsRepeat(const QKeyEvent& event) {
    const int key = event.key();
    switch (event.type()) {
    case QEvent::ShortcutOverride:
        if (event.isAutoRepeat() || down_.contains(key)) {
            return true;
        }
        down_.insert(key);
        checked_ = key;
        return false;
    case QEvent::KeyPress:
        if (event.isAutoRepeat()) {
            return true;
        }
        if (checked_ == key) {
            checked_ = 0;
            return false;
        }
        return !down_.insert(key).second;
    case QEvent::KeyRelease:
        if (event.isAutoRepeat()) {
            return true;
        }
        down_.erase(key);
        return false;
    default:
        return false;
    }
}

void HeldKeys::Clear() {
    down_.clear();
    checked_ = 0;
}

} // namespace kestrov
