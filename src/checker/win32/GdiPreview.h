#pragma once

#include "checker/common/RgbaImage.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {
class MainWindow;
}

namespace reelstart::checker {

// The window painted by its own paint code through the program's GDI canvas into a DIB, at its
// current size; pixels outside the region the program gives the window are transparent. An
// empty image when the bitmap cannot be made. The texts are read in the code page given (0: the
// system's), in fonts made for it.
RgbaImage renderGdiPreview(MainWindow& window, GdiFontCache& fonts, unsigned codePage = 0);

// Draws an area of a picture (in its own coordinates) into an image, as GDI draws it over the
// window's colour (0xRRGGBB), as the window does, in the image's memory where it is enough; false
// when it cannot be drawn.
bool renderGdiPicture(const Picture& picture, const Rect& area, std::uint32_t background, RgbaImage& into);

}  // namespace reelstart::checker
