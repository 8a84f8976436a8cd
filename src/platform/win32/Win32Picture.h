#pragma once

#include <windows.h>

#include "platform/Canvas.h"

namespace reelstart {

// A decoded picture that draws itself with GDI at its natural size, top-left corner at (x, y).
class Win32Picture : public Picture {
public:
    virtual void draw(HDC dc, int x, int y) const = 0;
};

}  // namespace reelstart
