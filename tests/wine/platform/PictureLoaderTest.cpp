#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "picture/Jpeg.h"
#include "platform/AppError.h"
#include "platform/win32/PictureLoaderWin32.h"
#include "platform/win32/Win32Picture.h"
#include "shared/PictureBytes.h"
#include "wine/platform/MemoryBitmap.h"
#include "wine/platform/TestFolder.h"

namespace reelstart {
namespace {

using namespace picturebytes;
using testing::MemoryBitmap;
using testing::TestFolder;

std::string metafileBits(HMETAFILE metafile) {
    std::string bytes(GetMetaFileBitsEx(metafile, 0, nullptr), '\0');
    GetMetaFileBitsEx(metafile, static_cast<UINT>(bytes.size()), &bytes[0]);
    DeleteMetaFile(metafile);
    return bytes;
}

// A placeable Windows metafile, made by GDI, that fills width x height units (96 to the inch).
std::string solidWindowsMetafile(int width, int height, COLORREF color) {
    const HDC dc = CreateMetaFileA(nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    SetWindowExtEx(dc, width, height, nullptr);
    const HBRUSH brush = CreateSolidBrush(color);
    SelectObject(dc, brush);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 0, 0, width + 1, height + 1);
    const std::string bits = metafileBits(CloseMetaFile(dc));
    DeleteObject(brush);
    return placeableHeader(width, height, 96) + bits;
}

// An enhanced metafile, made by GDI, whose frame is width x height pixels at 96 dots per inch.
std::string solidEnhancedMetafile(int width, int height, COLORREF color) {
    const RECT frame{0, 0, width * 2540 / 96, height * 2540 / 96};
    const HDC dc = CreateEnhMetaFileA(nullptr, nullptr, &frame, nullptr);
    const HBRUSH brush = CreateSolidBrush(color);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    DeleteObject(brush);
    std::string bytes(GetEnhMetaFileBits(metafile, 0, nullptr), '\0');
    GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), reinterpret_cast<BYTE*>(&bytes[0]));
    DeleteEnhMetaFile(metafile);
    return bytes;
}

std::string topDown(std::string bitmap) {
    put32(bitmap, bmp::height, static_cast<std::uint32_t>(-static_cast<std::int32_t>(2)));
    return bitmap;
}

TEST(PictureLoader, DecodesEachFormatAtItsNaturalSize) {
    TestFolder dir;
    struct Row {
        std::string name;
        std::string bytes;
        int width;
        int height;
        COLORREF color;
        int tolerance;  // JPEG is lossy
    } rows[] = {
        {"red.bmp", solidBitmap(3, 2, 255, 0, 0), 3, 2, RGB(255, 0, 0), 0},
        {"TWO.BMP", twoColorBitmap(5, 4), 5, 4, RGB(0, 0, 0), 0},
        {"top-down.bmp", topDown(solidBitmap(3, 2, 0, 0, 255)), 3, 2, RGB(0, 0, 255), 0},
        {"runs.bmp", runLengthBitmap(200, 100, 0), 4, 4, RGB(200, 100, 0), 0},
        {"core.bmp", coreHeaderBitmap(0, 90, 180), 2, 2, RGB(0, 90, 180), 0},
        {"blue.ico", solidIcon(32, 0, 0, 255), 32, 32, RGB(0, 0, 255), 0},
        {"green.wmf", solidWindowsMetafile(40, 30, RGB(0, 160, 0)), 40, 30, RGB(0, 160, 0), 0},
        {"teal.emf", solidEnhancedMetafile(40, 30, RGB(0, 128, 128)), 40, 30, RGB(0, 128, 128), 0},
        {"red.jpg", redJpeg(), 4, 3, RGB(255, 0, 0), 48},
        {"red.Jpeg", redJpeg(), 4, 3, RGB(255, 0, 0), 48},
    };
    PictureLoaderWin32 loader;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Picture> picture = loader.load(dir.file(row.name, row.bytes));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), row.width);
        EXPECT_EQ(picture->height(), row.height);
        const auto* drawable = dynamic_cast<const Win32Picture*>(picture.get());
        ASSERT_NE(drawable, nullptr);
        MemoryBitmap target(row.width + 20, row.height + 20);
        drawable->draw(target.dc(), 10, 10);
        EXPECT_PRED3(testing::closeTo, target.pixel(10, 10), row.color, row.tolerance);
        EXPECT_PRED3(testing::closeTo, target.pixel(9 + row.width, 9 + row.height), row.color, row.tolerance);
        EXPECT_EQ(target.pixel(9, 10), RGB(255, 255, 255));
        EXPECT_EQ(target.pixel(10 + row.width, 10 + row.height), RGB(255, 255, 255));
    }
}

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(REELSTART_JPEG_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A camera-like file (a restart marker after every MCU) with a stray FF 9F pair in the middle of
// its data, which costs the rest of one restart interval.
std::string strayMarkerInRestartInterval() {
    std::string bytes = fixture("restart-every-mcu-422.jpg");
    std::vector<std::size_t> markers;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '\xFF' && (static_cast<unsigned char>(bytes[i + 1]) & 0xF8) == 0xD0) markers.push_back(i);
    }
    if (markers.size() < 10) return "";
    const std::size_t middle = (markers[8] + 2 + markers[9]) / 2;
    bytes[middle] = '\xFF';
    bytes[middle + 1] = '\x9F';
    return bytes;
}

// The picture on screen is the decoder's, pixel for pixel and the right way up, whatever the
// JPEG's coding, sampling and colour space.
TEST(PictureLoader, ShowsAJpegExactlyAsDecoded) {
    TestFolder dir;
    PictureLoaderWin32 loader;
    const std::pair<const char*, std::string> files[] = {
        {"progressive-420.jpg", fixture("progressive-420.jpg")},
        {"odd-422.jpg", fixture("odd-422.jpg")},
        {"grey.jpg", fixture("grey.jpg")},
        {"cmyk.jpg", fixture("cmyk.jpg")},
        {"restart-420.jpg", fixture("restart-420.jpg")},
        {"stray marker.jpg", strayMarkerInRestartInterval()},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(bytes.empty());
        const std::optional<JpegImage> expected = decodeJpeg(bytes);
        ASSERT_TRUE(expected);
        const std::unique_ptr<Picture> picture = loader.load(dir.file(name, bytes));
        ASSERT_EQ(picture->width(), expected->width);
        ASSERT_EQ(picture->height(), expected->height);
        MemoryBitmap target(expected->width, expected->height);
        dynamic_cast<const Win32Picture&>(*picture).draw(target.dc(), 0, 0);
        int wrong = 0;
        for (int y = 0; y < expected->height; ++y) {
            for (int x = 0; x < expected->width; ++x) {
                const std::uint32_t p = expected->pixels[static_cast<std::size_t>(y) * expected->width + x];
                wrong += target.pixel(x, y) != RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PictureLoader, LetsTheBackgroundShowThroughAnIconsMask) {
    TestFolder dir;
    std::string icon = solidIcon(32, 0, 0, 255);
    const std::size_t mask = 22 + 40 + 32 * 32 * 4;  // bottom-up: the first mask row is the icon's last
    icon[mask] = static_cast<char>(0x80);            // leftmost pixel of that row transparent
    for (std::size_t at = 22 + 40; at < mask; at += 4) icon[at + 3] = 0;  // no alpha: the mask decides
    for (std::size_t at = 22 + 40; at < 22 + 40 + 4; ++at) icon[at] = 0;  // what shows through is kept
    PictureLoaderWin32 loader;
    const std::unique_ptr<Picture> picture = loader.load(dir.file("masked.ico", icon));
    MemoryBitmap target(40, 40, RGB(255, 255, 0));
    dynamic_cast<const Win32Picture&>(*picture).draw(target.dc(), 0, 0);
    EXPECT_EQ(target.pixel(0, 31), RGB(255, 255, 0));
    EXPECT_EQ(target.pixel(1, 31), RGB(0, 0, 255));
}

std::string loadError(PictureLoader& loader, const std::string& name) {
    try {
        loader.load(name);
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

// An icon whose one image starts like a PNG file and then holds nothing a decoder can use.
std::string brokenPngIcon() {
    return le16(0) + le16(1) + le16(1) + std::string(8, '\0') + le32(16) + le32(22) +
           std::string("\x89PNG\r\n\x1A\n", 8) + std::string(8, '\0');
}

TEST(PictureLoader, ReportsEachFaultInTheUsersWords) {
    TestFolder dir;
    const std::string png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    struct Row {
        std::string name;
        std::optional<std::string> bytes;  // none: no such file
        std::string text;
    } rows[] = {
        {"cover.gif", std::string("GIF89a"), "Unknown picture file extension (.gif)"},
        {"missing.gif", std::nullopt, "Unknown picture file extension (.gif)"},
        {"cover", std::string("BM"), "Unknown picture file extension (.)"},
        {"missing.bmp", std::nullopt, "Cannot open file " + (dir / "missing.bmp")},
        {"empty.bmp", std::string(), "Stream read error"},
        {"words.bmp", std::string("these are words and not a bitmap"), "Bitmap image is not valid"},
        {"cut.bmp", solidBitmap(8, 8, 1, 2, 3).substr(0, 100), "Stream read error"},
        {"cursor.ico", std::string("\0\0\2\0\1\0", 6) + std::string(40, '\0'), "Icon image is not valid"},
        {"cut.ico", solidIcon(32, 1, 2, 3).substr(0, 10), "Stream read error"},
        {"words.wmf", std::string("these are words"), "Metafile is not valid"},
        {"cut.emf", emptyEnhancedMetafile(100, 100).substr(0, 60), "Stream read error"},
        {"empty.jpg", std::string(), "JPEG error #42"},
        {"gif.jpg", std::string("GIF89a"), "JPEG error #53"},
        {"png.jpeg", png, "JPEG error #53"},
        {"head.jpg", redJpeg().substr(0, 0xA8), "JPEG error #51"},
        // A sound header that the system's icon support still refuses:
        {"broken png.ico", brokenPngIcon(), "Icon image is not valid"},
        // A JPEG file that ends right after its header is no fault: the picture shows, grey.
        {"no scan data.jpg", redJpeg().substr(0, 0x118), ""},
    };
    PictureLoaderWin32 loader;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.bytes) dir.file(row.name, *row.bytes);
        EXPECT_EQ(loadError(loader, dir / row.name), row.text);
    }
}

TEST(PictureLoader, CannotOpenALockedFile) {
    TestFolder dir;
    const std::string name = dir.file("locked.bmp", solidBitmap(2, 2, 0, 0, 0));
    const HANDLE lock = CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    PictureLoaderWin32 loader;
    EXPECT_EQ(loadError(loader, name), "Cannot open file " + name);
    CloseHandle(lock);
    EXPECT_EQ(loadError(loader, name), "");
}

}  // namespace
}  // namespace reelstart
