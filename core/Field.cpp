/*
 * Sets up the field's drawing surface and runs one frame of the meteorites. FrameTick draws all
 * meteorites before testing any of them, so the frame that ends the game still shows every dot.
 * Hit tests, renewals and moves then go slot by slot, and a hit returns at once, leaving the later
 * slots unmoved.
 */
#include "Field.h"

#include "Game.h"
#include "IMainWindow.h"

namespace kestrov {

void SetUpField(IMainWindow& window) {
    window.TitleFace().SetBackColor(0);
    window.Field().SetBackColor(0);
    // The face maps field units with y growing upwards: 250 at the top, -250 at the bottom.
    window.Field().SetScale(
        static_cast<std::int16_t>(FieldLeft), static_cast<std::int16_t>(FieldTop),
        static_cast<std::int16_t>(FieldRight), static_cast<std::int16_t>(FieldBottom));
    window.Field().SetDotSize(DotWidth);
    window.ResultPicture().SetWidth(window.TitleFace().Width());
    window.ResultPicture().SetHeight(window.TitleFace().Height());
}

namespace {

void DrawMeteorites(Game& game) {
    IPictureBox& field = game.Window().Field();
    for (Int16 i = 0; i < Int16(MeteoriteCount); i += 1) {
        const Meteorite& point = game.Meteorite(i);
        field.DrawDot(static_cast<float>(point.X().Value()), static_cast<float>(point.Y().Value()),
                      point.Color());
    }
}

} // namespace

void FrameTick(Game& game) {
    game.Window().Field().Clear();
    DrawMeteorites(game);
    for (Int16 i = 0; i < Int16(MeteoriteCount); i += 1) {
        if (game.IsHit(i)) {
            game.GameOver();
            return;
        }
        const Int16 x = game.Meteorite(i).X();
        const Int16 y = game.Meteorite(i).Y();
        if (game.IsOutOfField(x, y)) {
            game.RenewMeteorite(i);
        } else {
            game.Meteorite(i).Move();
        }
    }
}

} // namespace kestrov
