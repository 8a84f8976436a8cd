// The main window shows the program's own icon. This test program is linked with the window host
// and the program's resource script, so the host finds its icon in this module as it finds it in
// Reelstart.exe.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "app/win32/resources/ResourceIds.h"
#include "app/win32/Win32Application.h"
#include "platform/win32/DialogsWin32.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {
namespace {

// The pixels of an icon drawn on white at the given size; empty when the handle is no icon.
std::vector<COLORREF> pixelsOf(HICON icon, int size) {
    std::vector<COLORREF> pixels;
    if (!icon) return pixels;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// The program icon's image of the given size, as the module's resources hold it.
std::vector<COLORREF> programIconPixels(int size) {
    auto icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(REELSTART_ICON), IMAGE_ICON, size, size, 0));
    std::vector<COLORREF> pixels = pixelsOf(icon, size);
    if (icon) DestroyIcon(icon);
    return pixels;
}

TEST(WindowIcon, ClassCarriesTheProgramIconLargeAndSmall) {
    HWND owner = nullptr;
    DialogsWin32 dialogs(&owner);
    GdiFontCache fonts;
    Win32Application app(GetModuleHandleA(nullptr), dialogs, fonts);
    WindowHost& host = app.window();
    ASSERT_NE(host.hwnd(), nullptr);
    const std::vector<COLORREF> generic = pixelsOf(LoadIcon(nullptr, IDI_APPLICATION), 32);
    const struct {
        const char* which;
        int index;
        int size;
    } cases[] = {
        {"large (Alt+Tab)", GCLP_HICON, GetSystemMetrics(SM_CXICON)},
        {"small (taskbar button)", GCLP_HICONSM, GetSystemMetrics(SM_CXSMICON)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.which);
        auto icon = reinterpret_cast<HICON>(GetClassLongPtrA(host.hwnd(), c.index));
        ASSERT_NE(icon, nullptr);
        const std::vector<COLORREF> own = programIconPixels(c.size);
        ASSERT_EQ(own.size(), static_cast<std::size_t>(c.size * c.size)) << "no program icon of " << c.size << " px";
        EXPECT_EQ(pixelsOf(icon, c.size), own);
    }
    auto large = reinterpret_cast<HICON>(GetClassLongPtrA(host.hwnd(), GCLP_HICON));
    EXPECT_NE(pixelsOf(large, 32), generic) << "the system's generic program icon";
}

}  // namespace
}  // namespace reelstart
