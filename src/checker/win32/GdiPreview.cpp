#include "GdiPreview.h"

#include "CodePageText.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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
    DibSurface(int width, int height) : width_(width), height_(height) {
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
    int width() const { return width_; }
    int height() const { return height_; }
    HDC dc() const { return dc_; }
    std::uint32_t* bits() const { return bits_; }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

}  // namespace

// Paints the whole client area as the window's paint handler does, then keeps what the window's
// region (made as the program makes it) lets show. The window is painted a band of rows at a
// time into one small surface, moved down the window: a large window then costs its image once,
// not twice.
RgbaImage renderGdiPreview(MainWindow& window, GdiFontCache& fonts, unsigned codePage) {
    const int w = window.clientWidth();
    const int h = window.clientHeight();
    if (w <= 0 || h <= 0) return RgbaImage();
    constexpr int kBand = 256;
    const int bandHeight = std::min(h, kBand);
    DibSurface surface(w, bandHeight);
    if (!surface.ready()) return RgbaImage();
    // The region's rectangles, once: a pixel shows when one of them holds it.
    std::vector<RECT> shown;
    if (HRGN region = CreateRoundRectRgn(0, 0, w, h, design::kCornerEllipse, design::kCornerEllipse)) {
        const DWORD size = GetRegionData(region, 0, nullptr);
        std::vector<unsigned char> data(size);
        auto* header = reinterpret_cast<RGNDATA*>(data.data());
        if (size > 0 && GetRegionData(region, size, header) == size) {
            const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
            shown.assign(rects, rects + header->rdh.nCount);
        }
        DeleteObject(region);
    } else {
        shown.push_back(RECT{0, 0, w, h});
    }
    GdiCanvas systemCanvas(surface.dc(), fonts);
    CodePageCanvas pageCanvas(surface.dc(), fonts, codePage);
    Canvas& canvas = systemCodePage(codePage) ? static_cast<Canvas&>(systemCanvas) : pageCanvas;
    RgbaImage image(w, h);
    for (int top = 0; top < h; top += bandHeight) {
        const int bottom = std::min(h, top + bandHeight);
        std::fill(surface.bits(), surface.bits() + static_cast<std::size_t>(w) * bandHeight, 0u);
        SetWindowOrgEx(surface.dc(), 0, top, nullptr);
        window.paint(canvas, Rect{0, 0, w, h});
        GdiFlush();
        for (const RECT& r : shown) {
            for (int y = std::max<int>(r.top, top); y < std::min<int>(r.bottom, bottom); ++y) {
                const std::uint32_t* row = surface.bits() + static_cast<std::size_t>(y - top) * w;
                for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, w); ++x) {
                    image.set(x, y, kOpaque | (row[x] & 0xFFFFFF));
                }
            }
        }
    }
    return image;
}

bool renderGdiPicture(const Picture& picture, const Rect& area, std::uint32_t background, RgbaImage& into) {
    const int w = area.width();
    const int h = area.height();
    const auto* drawable = dynamic_cast<const Win32Picture*>(&picture);
    if (w <= 0 || h <= 0 || drawable == nullptr) return false;
    // The surface of the last area is kept for the next as wide and no taller, cleared where the
    // area falls: the checker asks for many areas of one size (bands of a picture, a row more or
    // less as the scale falls), and a new surface is new memory each time.
    static std::unique_ptr<DibSurface> kept;
    if (!kept || kept->width() != w || kept->height() < h) {
        kept.reset();
        kept = std::make_unique<DibSurface>(w, h);
    }
    DibSurface& surface = *kept;
    if (!surface.ready()) return false;
    const std::size_t count = static_cast<std::size_t>(w) * h;
    // A 32-bit DIB's pixel is 0x00RRGGBB, the background as given. Rows below the area are
    // drawn on too and never read.
    std::fill(surface.bits(), surface.bits() + count, background & 0xFFFFFF);
    drawable->draw(surface.dc(), -area.left, -area.top);
    GdiFlush();
    into.width = w;
    into.height = h;
    into.pixels.resize(count);
    const std::uint32_t* drawn = surface.bits();
    for (std::size_t i = 0; i < count; ++i) into.pixels[i] = kOpaque | (drawn[i] & 0xFFFFFF);
    return true;
}

}  // namespace reelstart::checker
