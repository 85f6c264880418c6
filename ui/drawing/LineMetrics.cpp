#include "LineMetrics.h"

#include "Typography.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <cmath>

namespace kestrov {

namespace {

// The one-em face's ascent: 220 of the 256 units to its em.
constexpr double OneEmAscent = 220.0 / 256.0;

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
