#pragma once
// What is on the screen, read back the way a user's eye would see it.
#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The color shown at a screen point, whichever window painted it.
COLORREF screenPixel(POINT screenPoint);
// The colors of a screen rectangle, row by row, copied in one go so that all are of one moment.
std::vector<COLORREF> grabScreen(const RECT& area);
// "RGB(r, g, b)", for failure messages.
std::string colorText(COLORREF color);
// Waits until a screen point shows the color (windows paint a moment after they appear).
void waitForPixel(POINT screenPoint, COLORREF color, DWORD timeoutMs);

}  // namespace e2e
