#pragma once

namespace kestrov {

class IMainWindow;
class Game;

// The playing field: x from -300 (left) to 300 (right), y from 250 (top) to
// -250 (bottom), origin at the centre.
inline constexpr float FieldLeft = -300.0f;
inline constexpr float FieldTop = 250.0f;
inline constexpr float FieldRight = 300.0f;
inline constexpr float FieldBottom = -250.0f;
inline constexpr int DotWidth = 8;

// The main window's load settings: black faces, the field's scale, the dot
// width, and the off-screen result picture sized like the result face.
void SetUpField(IMainWindow& window);

// One frame: clear, draw every meteorite, then hit-test and move or renew
// them in slot order, ending the game at the first hit.
void FrameTick(Game& game);

} // namespace kestrov
