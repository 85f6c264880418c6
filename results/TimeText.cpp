/*
 * Splits play time into minutes, seconds and milliseconds. For example, 5432 ms has no minutes and
 * gives "时间:05.432秒".
 */
#include "TimeText.h"

#include "core/runtime/Text.h"

namespace kestrov {

std::string ResultTimeText(Int32 playMs) {
    const Int32 ms = playMs % 1000;
    const Int32 s = (playMs / 1000) % 60;
    const Int32 m = playMs / 60000;
    const std::string minutes = m > Int32(0) ? Format(m.Value(), "00分") : "";
    return "时间:" + minutes + Format(s.Value(), "00.") + Format(ms.Value(), "000秒");
}

} // namespace kestrov
