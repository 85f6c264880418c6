/*
 * Lists every artwork the tool renders: the title picture, ship sprites, the app icon at 96 and at
 * eight theme sizes, and the celebration, cursor, key-cap and help pictures. Each entry pairs a
 * path and logical size with the opaque and doubled flags and a drawing callback.
 */
#include "Catalogue.h"

#include "AppIcon.h"
#include "Celebration.h"
#include "HandCursor.h"
#include "HelpIcon.h"
#include "KeyCaps.h"
#include "TitlePicture.h"
#include "Warship.h"

#include <QPainter>

namespace kestrov::art {
namespace {

// The game's hit centre lies 12 pixels right of and below the sprite's
// corner, so the ship's body is centred near (14, 14), not in the middle.
void DrawSprite(QPainter& painter) {
    // Read right to left: the body centre moves to the origin, is halved there, then is shifted to
    // (14, 14).
    painter.translate(14, 14);
    painter.scale(0.5, 0.5);
    painter.translate(-Warship::BodyCentre);
    Warship::Draw(painter, 2.0, 8.0);
}

void DrawLargeShip(QPainter& painter) {
    Warship::Draw(painter, 1.6, 8.0);
}

Artwork Icon(const QString& path, int size, bool doubled) {
    return {path, {size, size}, false, doubled, [size](QPainter& painter) {
                // AppIcon draws in a 64 x 64 box, so scaling by size / 64 fits any size. Size 16
                // draws at a quarter scale and, being below 32, without stars and nebula.
                painter.scale(size / 64.0, size / 64.0);
                AppIcon::Draw(painter, size >= 32);
            }};
}

void AddThemeIcons(std::vector<Artwork>& artworks) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // For size 48 the path is icons/hicolor/48x48/apps/kestrov, each with doubled false.
        const QString folder = QStringLiteral("%1x%1").arg(size);
        artworks.push_back(Icon("icons/hicolor/" + folder + "/apps/kestrov", size, false));
    }
}

} // namespace

std::vector<Artwork> Catalogue() {
    // Only the title picture is opaque, so it alone comes out without an alpha channel.
    std::vector<Artwork> artworks{
        {"pictures/logo",
         {TitlePicture::Width, TitlePicture::Height},
         true,
         true,
         TitlePicture::Draw},
        {"pictures/plane", {32, 32}, false, true, DrawSprite},
        {"pictures/plane-large", {64, 64}, false, true, DrawLargeShip},
        Icon("icons/kestrov", 96, true),
        {"pictures/celebration",
         {Celebration::Size, Celebration::Size},
         false,
         true,
         Celebration::Draw},
        {"pictures/hand", {HandCursor::Size, HandCursor::Size}, false, true, HandCursor::Draw},
        {"pictures/key-f1",
         {KeyCaps::FunctionKeySize, KeyCaps::FunctionKeySize},
         false,
         true,
         [](QPainter& painter) { KeyCaps::DrawFunctionKey(painter, QStringLiteral("F1")); }},
        {"pictures/key-f4",
         {KeyCaps::FunctionKeySize, KeyCaps::FunctionKeySize},
         false,
         true,
         [](QPainter& painter) { KeyCaps::DrawFunctionKey(painter, QStringLiteral("F4")); }},
        {"pictures/arrow-keys",
         {KeyCaps::ArrowBlockWidth, KeyCaps::ArrowBlockHeight},
         false,
         true,
         KeyCaps::DrawArrowBlock},
        {"pictures/help-icon", {HelpIcon::Size, HelpIcon::Size}, false, true, HelpIcon::Draw},
    };
    AddThemeIcons(artworks);
    return artworks;
}

} // namespace kestrov::art
