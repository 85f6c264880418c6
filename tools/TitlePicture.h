#pragma once

class QPainter;

namespace kestrov::art {

// The title picture, 600 x 500: the game's name, the warship flying through a
// galaxy, and the prompt to press Enter. The picture box hides the rightmost
// and bottom 4 pixels behind its border, so nothing that matters goes there.
class TitlePicture {
public:
    static constexpr int Width = 600;
    static constexpr int Height = 500;

    static void Draw(QPainter& painter);
};

} // namespace kestrov::art
