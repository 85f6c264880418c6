#include "Field.h"

#include "IMainWindow.h"
#include "PUblicModule1.h"

namespace kestrov {

void LoadField(IMainWindow& window) {
    window.GameShow().SetBackColor(0);
    window.GameBox().SetBackColor(0);
    window.GameBox().Scale(
        static_cast<std::int16_t>(FieldLeft), static_cast<std::int16_t>(FieldTop),
        static_cast<std::int16_t>(FieldRight), static_cast<std::int16_t>(FieldBottom));
    window.GameBox().SetDrawWidth(DotWidth);
    window.PicResult().SetWidth(window.GameShow().Width());
    window.PicResult().SetHeight(window.GameShow().Height());
}

namespace {

void DrawPoints(PUblicModule1& module) {
    IPictureBox& field = module.frmMain().GameBox();
    for (Int16 i = 0; i < Int16(PointCount); i += 1) {
        const Point& point = module.Points(i);
        field.PSet(static_cast<float>(point.PosX().Value()),
                   static_cast<float>(point.PosY().Value()), point.Color());
    }
}

} // namespace

void FrameTick(PUblicModule1& module) {
    module.frmMain().GameBox().Cls();
    DrawPoints(module);
    for (Int16 i = 0; i < Int16(PointCount); i += 1) {
        if (module.IsHit(i)) {
            module.GameOver();
            return;
        }
        const Int16 x = module.Points(i).PosX();
        const Int16 y = module.Points(i).PosY();
        if (module.IsOutOfField(x, y)) {
            module.RenewPoint(i);
        } else {
            module.Points(i).Move();
        }
    }
}

} // namespace kestrov
