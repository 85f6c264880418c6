#include "LineMetrics.h"

#include "Typography.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>

namespace kestrov {

namespace {

// The game's Chinese faces draw their characters in an em box that stands
// 880 of the 1000 units to their em above the baseline and 120 below; a line
// one em tall is that box, so its baseline is 0.88 em below its top.
constexpr double OneEmAscent = 0.88;

bool IsChinese(const QFont& font) {
    return font.family() == Typography::SongTi || font.family() == Typography::UiFace;
}

} // namespace

LineMetrics::LineMetrics(const QFont& font) : oneEm_(IsChinese(font)) {
    const QFontMetrics metrics(font);
    pitch_ = oneEm_ ? QFontInfo(font).pixelSize() : metrics.height();
    ascent_ = metrics.ascent();
}

qreal LineMetrics::Baseline(qreal devicePixelRatio) const {
    if (!oneEm_) {
        return ascent_;
    }
    return std::round(pitch_ * OneEmAscent * devicePixelRatio) / devicePixelRatio;
}

} // namespace kestrov
