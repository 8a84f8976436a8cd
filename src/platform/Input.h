#pragma once

#include "platform/Geometry.h"

namespace reelstart {

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
    Point pos;  // window client coordinates
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;  // the second press of a double click
};

}  // namespace reelstart
