#pragma once

class QPainter;

namespace kestrov::art {

// The result panel's picture, 137 x 137: a cheerful little pilot holding up a
// gold medal among confetti, drawn for the panel's black background.
class Celebration {
public:
    static constexpr int Size = 137;

    static void Draw(QPainter& painter);
};

} // namespace kestrov::art
