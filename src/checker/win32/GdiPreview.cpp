#include "GdiPreview.h"

#include "CodePageText.h"

#include <windows.h>

#include <cstdint>

#include "platform/win32/GdiCanvas.h"
#include "platform/win32/TrueColorBitmap.h"
#include "platform/win32/Win32Picture.h"
#include "window/MainWindow.h"
#include "window/WindowDesign.h"

namespace reelstart::checker {

namespace {

// A 32-bit top-down DIB section selected into a memory DC for the time of one drawing.
class DibSurface {
public:
    DibSurface(int width, int height) {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = createTrueColorBitmap(width, height, &bits_);
        if (bitmap_ != nullptr) old_ = SelectObject(dc_, bitmap_);
    }
    ~DibSurface() {
        if (old_ != nullptr) SelectObject(dc_, old_);
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
        if (dc_ != nullptr) DeleteDC(dc_);
    }
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;

    bool ready() const { return bits_ != nullptr; }
    HDC dc() const { return dc_; }
    const std::uint32_t* bits() const { return bits_; }

private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

}  // namespace

// Paints the whole client area as the window's paint handler does, then keeps what the window's
// region (made as the program makes it) lets show.
RgbaImage renderGdiPreview(MainWindow& window, GdiFontCache& fonts, unsigned codePage) {
    const int w = window.clientWidth();
    const int h = window.clientHeight();
    if (w <= 0 || h <= 0) return RgbaImage();
    DibSurface surface(w, h);
    if (!surface.ready()) return RgbaImage();
    if (systemCodePage(codePage)) {
        GdiCanvas canvas(surface.dc(), fonts);
        window.paint(canvas, Rect{0, 0, w, h});
    } else {
        CodePageCanvas canvas(surface.dc(), fonts, codePage);
        window.paint(canvas, Rect{0, 0, w, h});
    }
    GdiFlush();
    HRGN region = CreateRoundRectRgn(0, 0, w, h, design::kCornerEllipse, design::kCornerEllipse);
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t bgrx = surface.bits()[static_cast<std::size_t>(y) * w + x];
            if (region == nullptr || PtInRegion(region, x, y)) image.set(x, y, kOpaque | (bgrx & 0xFFFFFF));
        }
    }
    if (region != nullptr) DeleteObject(region);
    return image;
}

RgbaImage renderGdiPicture(const Picture& picture, const Rect& area) {
    const int w = area.width();
    const int h = area.height();
    const auto* drawable = dynamic_cast<const Win32Picture*>(&picture);
    if (w <= 0 || h <= 0 || drawable == nullptr) return RgbaImage();
    DibSurface surface(w, h);
    if (!surface.ready()) return RgbaImage();
    drawable->draw(surface.dc(), -area.left, -area.top);
    GdiFlush();
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.set(x, y, kOpaque | (surface.bits()[static_cast<std::size_t>(y) * w + x] & 0xFFFFFF));
    }
    return image;
}

}  // namespace reelstart::checker
