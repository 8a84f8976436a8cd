/*
 * Reads colors back from the screen's device context, so what counts is the finished picture and
 * not what one window believes it painted. Single points go through GetPixel; rectangles are
 * copied into a memory bitmap first and converted from there. waitForPixel polls the single-point
 * read until the color matches.
 */
#include "driver/Screen.h"

#include "driver/Wait.h"

#include <cstdint>

namespace e2e {

COLORREF screenPixel(POINT screenPoint) {
  HDC screen = GetDC(nullptr);
  COLORREF color = GetPixel(screen, screenPoint.x, screenPoint.y);
  ReleaseDC(nullptr, screen);
  return color;
}

std::vector<COLORREF> grabScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  std::vector<COLORREF> colors;
  // An empty or inverted rectangle, such as one clipped away entirely, gives an empty list.
  if (width <= 0 || height <= 0) return colors;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // GDI may batch drawing calls, so the copy must be flushed before the bitmap's memory is read
  // directly.
  GdiFlush();
  // A 32-bit DIB holds 0x00RRGGBB; COLORREF is 0x00BBGGRR.
  const auto* pixel = static_cast<const std::uint32_t*>(bits);
  colors.reserve(static_cast<size_t>(width) * height);
  // Rows of 32-bit pixels have no padding, so one index runs through them all: column x of row y
  // is at y * width + x. A pixel 0x00FF8000 becomes RGB(255, 128, 0).
  for (int i = 0; i < width * height; ++i)
    colors.push_back(RGB(pixel[i] >> 16 & 0xFF, pixel[i] >> 8 & 0xFF, pixel[i] & 0xFF));
  // A bitmap must not be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colors;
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
