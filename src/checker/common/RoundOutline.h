#pragma once

#include "platform/Geometry.h"

namespace reelstart::checker {

// The window's visible shape: the region the program sets when the window is shown, a rectangle
// from (0, 0) to (width, height) with corners rounded by ellipses of design::kCornerEllipse.
// True when the pixel at p belongs to it.
bool roundOutlineContains(int width, int height, Point p);

}  // namespace reelstart::checker
