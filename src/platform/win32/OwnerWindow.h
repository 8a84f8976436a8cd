#pragma once

#include <windows.h>

namespace reelstart {

// Services that open windows or receive notifications are owned by the main window. They hold a
// pointer to the variable in which the window host keeps its handle: null until the window
// exists, and the pointer itself may be null when there is no host at all.
inline HWND ownerWindow(HWND const* owner) { return owner != nullptr ? *owner : nullptr; }

}  // namespace reelstart
