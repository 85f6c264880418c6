#pragma once

#include <QString>

class QPainter;

namespace kestrov::art {

// Grey key caps for the help window: a function key, 30 x 30, and the block
// of four arrow keys, 83 x 58, up above left, down and right.
class KeyCaps {
public:
    static constexpr int FunctionKeySize = 30;
    static constexpr int ArrowBlockWidth = 83;
    static constexpr int ArrowBlockHeight = 58;

    static void DrawFunctionKey(QPainter& painter, const QString& label);
    static void DrawArrowBlock(QPainter& painter);
};

} // namespace kestrov::art
