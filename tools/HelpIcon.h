#pragma once

class QPainter;

namespace kestrov::art {

// The help window's icon, 32 x 32: a desktop computer with its keyboard.
class HelpIcon {
public:
    static constexpr int Size = 32;

    static void Draw(QPainter& painter);
};

} // namespace kestrov::art
