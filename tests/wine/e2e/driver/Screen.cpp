#include "driver/Screen.h"

#include "driver/Wait.h"

namespace e2e {

COLORREF screenPixel(POINT screenPoint) {
  HDC screen = GetDC(nullptr);
  COLORREF color = GetPixel(screen, screenPoint.x, screenPoint.y);
  ReleaseDC(nullptr, screen);
  return color;
}

std::string colorText(COLORREF color) {
  if (color == CLR_INVALID) return "no color (outside the screen)";
  return "RGB(" + std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) +
         ", " + std::to_string(GetBValue(color)) + ")";
}

void waitForPixel(POINT screenPoint, COLORREF color, DWORD timeoutMs) {
  COLORREF seen = CLR_INVALID;
  if (becomesTrueWithin([&] { return (seen = screenPixel(screenPoint)) == color; }, timeoutMs))
    return;
  throw E2eError("the screen at (" + std::to_string(screenPoint.x) + ", " +
                 std::to_string(screenPoint.y) + ") shows " + colorText(seen) + ", not " +
                 colorText(color) + ", after " + std::to_string(timeoutMs) + " ms");
}

}  // namespace e2e
