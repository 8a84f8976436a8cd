#include "platform/win32/GdiColor.h"

namespace reelstart {

COLORREF toColorRef(Color color) {
    if (isSystemColor(color)) return GetSysColor(systemColorIndex(color));
    return static_cast<COLORREF>(color) & 0xFFFFFFu;
}

}  // namespace reelstart
