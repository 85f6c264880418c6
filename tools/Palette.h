/*
 * Names every colour the drawings share as constexpr QRgb values, grouped by what they paint: the
 * space backdrop, the warship, and the medal, keys and desktop icons. qRgb makes each one fully
 * opaque. Callers wrap them in QColor and change alpha or lightness there, so one constant serves
 * many shades.
 */
#pragma once

#include <QRgb>

// One palette for every picture, so the title, the sprites and the icons
// look like parts of one game.
namespace kestrov::art {

// Deep space.
inline constexpr QRgb SpaceBlack = qRgb(3, 4, 12);
// Besides darkening the sky, navy and indigo also tint the help icon's screen glass.
inline constexpr QRgb SpaceNavy = qRgb(10, 16, 46);
inline constexpr QRgb SpaceIndigo = qRgb(44, 34, 120);
inline constexpr QRgb NebulaViolet = qRgb(128, 52, 160);
inline constexpr QRgb NebulaMagenta = qRgb(190, 70, 150);
inline constexpr QRgb NebulaTeal = qRgb(34, 124, 158);
inline constexpr QRgb StarWhite = qRgb(236, 242, 255);
inline constexpr QRgb StarBlue = qRgb(170, 200, 255);
inline constexpr QRgb StarWarm = qRgb(255, 228, 190);

// The warship.
inline constexpr QRgb HullLight = qRgb(226, 234, 244);
inline constexpr QRgb HullSteel = qRgb(132, 160, 196);
inline constexpr QRgb HullDark = qRgb(58, 84, 122);
inline constexpr QRgb WingSteel = qRgb(108, 144, 190);
inline constexpr QRgb WingDark = qRgb(56, 80, 122);
inline constexpr QRgb Outline = qRgb(10, 18, 36);
inline constexpr QRgb CockpitCyan = qRgb(56, 226, 255);
inline constexpr QRgb CockpitDeep = qRgb(8, 98, 150);
inline constexpr QRgb EngineOrange = qRgb(255, 138, 30);
inline constexpr QRgb EngineYellow = qRgb(255, 232, 140);
inline constexpr QRgb AccentRed = qRgb(232, 64, 52);

// Medal, keys and desktop things.
inline constexpr QRgb Gold = qRgb(255, 204, 64);
inline constexpr QRgb GoldLight = qRgb(255, 240, 170);
inline constexpr QRgb GoldDark = qRgb(184, 120, 16);
// The key colours step from light to dark: face, shade, skirt, edge, label. DrawCap blends white
// to face to shade on the top face and shade to skirt on the sides.
inline constexpr QRgb KeyFace = qRgb(244, 244, 246);
inline constexpr QRgb KeyShade = qRgb(196, 198, 204);
inline constexpr QRgb KeySkirt = qRgb(132, 134, 142);
inline constexpr QRgb KeyEdge = qRgb(78, 80, 88);
inline constexpr QRgb KeyLabel = qRgb(44, 46, 54);

} // namespace kestrov::art
