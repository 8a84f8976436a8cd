#pragma once

#include <windows.h>

#include "platform/Color.h"

namespace reelstart {

// A colour as GDI takes it: system colours (top bit set) are looked up in the current settings,
// plain colours keep their red, green and blue bytes.
COLORREF toColorRef(Color color);

}  // namespace reelstart
