#pragma once
// What is on the screen, read back the way a user's eye would see it.
#include <windows.h>

#include <string>

namespace e2e {

// The color shown at a screen point, whichever window painted it.
COLORREF screenPixel(POINT screenPoint);
// "RGB(r, g, b)", for failure messages.
std::string colorText(COLORREF color);
// Waits until a screen point shows the color (windows paint a moment after they appear).
void waitForPixel(POINT screenPoint, COLORREF color, DWORD timeoutMs);

}  // namespace e2e
