#include "platform/win32/PictureLoaderWin32.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "picture/ByteView.h"
#include "picture/PictureFormat.h"
#include "platform/win32/BitmapPicture.h"
#include "platform/win32/IconPicture.h"
#include "platform/win32/MetafilePicture.h"
#include "platform/win32/TrueColorBitmap.h"
#include "platform/win32/WholeFile.h"

namespace reelstart {

namespace {

constexpr std::size_t kFileHeaderSize = 14;

struct ScreenResolution {
    int x = 96;
    int y = 96;
};

ScreenResolution screenResolution() {
    ScreenResolution dpi;
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return dpi;
    dpi.x = GetDeviceCaps(screen, LOGPIXELSX);
    dpi.y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// A bitmap file that passed the checks, drawn by GDI into a 32-bit picture: GDI reads every
// depth, colour table, bit-field mask and run-length coding a bitmap file can hold. The header and
// colour table are copied into a buffer of their own, aligned, with no colour table announced
// for true-colour depths, so GDI reads nothing beyond what the checks measured.
std::unique_ptr<Win32Picture> decodeBitmap(const std::string& bytes) {
    const ByteView b(bytes);
    const std::uint32_t headerSize = b.u32(kFileHeaderSize);
    const bool core = headerSize == 12;
    const int width = core ? static_cast<int>(b.u16(kFileHeaderSize + 4)) : b.i32(kFileHeaderSize + 4);
    const int rawHeight = core ? static_cast<int>(b.u16(kFileHeaderSize + 6)) : b.i32(kFileHeaderSize + 8);
    const int bitCount = static_cast<int>(b.u16(kFileHeaderSize + (core ? 10 : 14)));
    const std::uint32_t compression = core ? BI_RGB : b.u32(kFileHeaderSize + 16);
    std::size_t tableBytes = 0;
    if (bitCount <= 8) {
        const std::uint32_t used = core ? 0 : b.u32(kFileHeaderSize + 32);
        tableBytes = (used != 0 ? used : 1u << bitCount) * (core ? 3 : 4);
    }
    const std::size_t masks = compression == BI_BITFIELDS && headerSize == 40 ? 12 : 0;
    std::vector<DWORD> header((headerSize + masks + tableBytes + 3) / 4);
    std::memcpy(header.data(), bytes.data() + kFileHeaderSize, headerSize + masks + tableBytes);
    if (!core && bitCount > 8) reinterpret_cast<BITMAPINFOHEADER*>(header.data())->biClrUsed = 0;

    const std::uint32_t declared = b.u32(10);
    const std::size_t pixelsAt = declared != 0 ? declared : kFileHeaderSize + headerSize + masks + tableBytes;
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    std::uint32_t* pixels = nullptr;
    const HBITMAP bitmap = createTrueColorBitmap(width, height, &pixels);
    if (bitmap == nullptr) return nullptr;
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    const int lines = StretchDIBits(dc, 0, 0, width, height, 0, 0, width, height, bytes.data() + pixelsAt,
                                    reinterpret_cast<const BITMAPINFO*>(header.data()), DIB_RGB_COLORS, SRCCOPY);
    SelectObject(dc, previous);
    DeleteDC(dc);
    if (lines <= 0) {  // none drawn, or GDI_ERROR
        DeleteObject(bitmap);
        return nullptr;
    }
    return std::make_unique<BitmapPicture>(bitmap);
}

// The first image of an icon file, at its own size, made by the system from its colour and mask
// bitmaps (or its PNG data).
std::unique_ptr<Win32Picture> decodeIcon(const std::string& bytes) {
    constexpr std::size_t kFirstEntry = 6;
    const ByteView b(bytes);
    const std::uint32_t size = b.u32(kFirstEntry + 8);
    const std::uint32_t offset = b.u32(kFirstEntry + 12);
    std::vector<DWORD> image((size + 3) / 4);  // the system wants the image data aligned
    std::memcpy(image.data(), bytes.data() + offset, size);
    const HICON icon =
        CreateIconFromResourceEx(reinterpret_cast<PBYTE>(image.data()), size, TRUE, 0x00030000, 0, 0, LR_DEFAULTCOLOR);
    return icon != nullptr ? std::make_unique<IconPicture>(icon) : nullptr;
}

// A placeable Windows metafile becomes an enhanced metafile scaled to its frame.
HENHMETAFILE windowsMetafile(const std::string& bytes) {
    const PictureSize extent = placeableExtent(bytes);
    METAFILEPICT picture{};
    picture.mm = MM_ANISOTROPIC;
    picture.xExt = extent.width;
    picture.yExt = extent.height;
    const auto* records = reinterpret_cast<const BYTE*>(bytes.data()) + kPlaceableHeaderSize;
    return SetWinMetaFileBits(static_cast<UINT>(bytes.size() - kPlaceableHeaderSize), records, nullptr, &picture);
}

}  // namespace

PictureMakerWin32::~PictureMakerWin32() {
    if (jpegBitmap_ != nullptr) DeleteObject(jpegBitmap_);
}

std::string PictureMakerWin32::readFile(const std::string& fileName) { return readWholeFile(fileName); }

std::unique_ptr<Picture> PictureMakerWin32::bitmap(const std::string& bytes) { return decodeBitmap(bytes); }

std::unique_ptr<Picture> PictureMakerWin32::icon(const std::string& bytes) { return decodeIcon(bytes); }

// An enhanced metafile (or a Windows metafile made one) at its natural size on this screen.
std::unique_ptr<Picture> PictureMakerWin32::metafile(const std::string& bytes) {
    const HENHMETAFILE metafile =
        isPlaceableMetafile(bytes)
            ? windowsMetafile(bytes)
            : SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
    if (metafile == nullptr) return nullptr;
    const ScreenResolution dpi = screenResolution();
    const PictureSize size = metafileSize(bytes, dpi.x, dpi.y);
    return std::make_unique<MetafilePicture>(metafile, size.width, size.height);
}

std::uint32_t* PictureMakerWin32::jpegPixels(int width, int height) {
    std::uint32_t* pixels = nullptr;
    jpegBitmap_ = createTrueColorBitmap(width, height, &pixels);
    return pixels;
}

std::unique_ptr<Picture> PictureMakerWin32::jpegPicture() {
    const HBITMAP bitmap = jpegBitmap_;
    jpegBitmap_ = nullptr;
    return bitmap != nullptr ? std::make_unique<BitmapPicture>(bitmap) : nullptr;
}

std::unique_ptr<Picture> PictureLoaderWin32::load(const std::string& fileName) {
    PictureMakerWin32 maker;
    return loadPictureFile(fileName, maker);
}

}  // namespace reelstart
