#pragma once

#include <windows.h>

#include <cstdint>

namespace reelstart {

// An empty 32-bit DIB section with rows from the top, each pixel 0x00RRGGBB, and where its
// pixels are. Null (and no pixels) when the system cannot make one of that size.
inline HBITMAP createTrueColorBitmap(int width, int height, std::uint32_t** pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    *pixels = bitmap != nullptr ? static_cast<std::uint32_t*>(bits) : nullptr;
    return bitmap;
}

}  // namespace reelstart
