#pragma once

#include <QString>

class QWidget;

namespace kestrov {

// The icon of a message box, numbered as the style argument numbers it.
enum class MsgBoxIcon {
    None = 0,
    Critical = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64
};

// A modal message box with one OK button; returns when the player closes it.
void MsgBox(QWidget* owner, const QString& text, MsgBoxIcon icon, const QString& title);

} // namespace kestrov
