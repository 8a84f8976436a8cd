#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "checker/linting/CheckRun.h"
#include "checker/main/CheckerMain.h"
#include "checker/preview/PngWriter.h"
#include "checker/preview/SoftPreview.h"
#include "checker/win32/CodePageText.h"
#include "checker/win32/GdiPreview.h"
#include "platform/win32/GdiTextMeasure.h"
#include "shared/PictureBytes.h"

namespace reelstart::checker::test {
namespace {

// A disc folder of its own, removed afterwards.
class Disc {
public:
    Disc()
        : path_(std::filesystem::temp_directory_path() / ("reelstart-check-" + std::to_string(GetCurrentProcessId()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        // Ready to burn but for Configuration.ini: the program and an autorun.inf that starts it.
        file("Reelstart.exe", "MZ");
        file("autorun.inf", "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Test disc\r\n");
    }
    ~Disc() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    void file(const std::string& name, const std::string& bytes) {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // A 24-bit bitmap of one colour (0xRRGGBB).
    void bitmap(const std::string& name, int w, int h, std::uint32_t rgb) {
        const int stride = (w * 3 + 3) / 4 * 4;
        std::string b = "BM";
        auto put = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        put(54 + stride * h, 4);
        put(0, 4);
        put(54, 4);
        put(40, 4);
        put(w, 4);
        put(h, 4);
        put(1, 2);
        put(24, 2);
        put(0, 4);
        put(stride * h, 4);
        put(0, 4);
        put(0, 4);
        put(0, 4);
        put(0, 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) put(rgb, 3);
            b += std::string(stride - 3 * w, '\0');
        }
        file(name, b);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Text for the software canvas here, where the native build's font library is not: none is
// drawn, and none of the window's places depends on a text's size on this disc. The comparison
// below leaves the text out.
class NoText : public TextRaster {
public:
    int width(int, const std::u32string&) override { return 0; }
    int height(int emHeight) override { return emHeight; }
    void draw(int, int, int, const std::u32string&, const Plot&) override {}
};

bool inText(const MainWindow& window, int x, int y) {
    const Point p{x, y};
    const Rect list = window.titleList().bounds();
    const Rect rows{list.left + 3, list.top + 13, list.right - 3, list.bottom - 13};
    return rows.contains(p) || window.statusStrip().bounds().contains(p) || window.closeButton().bounds().contains(p);
}

// The Windows preview draws with GDI what the software canvas draws natively: fills, frames,
// arrows, the picture and the outline agree everywhere but in the text.
TEST(GdiPreview, AgreesWithTheSoftwareCanvasOutsideText) {
    Disc disc;
    disc.file(
        "Configuration.ini",
        "[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.bmp\r\n[Colors]\r\nbackground=clRed\r\n"
        "listbox=$00FFFF00\r\n[Options]\r\nshowlist\r\nshowclose1\r\n");  // a light list: black titles can be read
    disc.file("one.avi", "x");
    disc.file("two.avi", "x");
    disc.bitmap("cover.bmp", 360, 400, 0x00FF00);  // a window taller than a band of the preview's painting

    auto gdi = makeCheckerPlatform();
    CheckRun gdiRun(disc.path(), 'E', *gdi);
    SoftPlatform soft(JpegPictures::Placeholders, std::make_unique<NoText>(), "no text");
    CheckRun softRun(disc.path(), 'E', soft);
    ASSERT_TRUE(gdiRun.warnings().empty());
    MainWindow& window = gdiRun.window();
    ASSERT_EQ(window.clientWidth(), 360);

    GdiFontCache fonts;
    const RgbaImage windows = renderGdiPreview(window, fonts);
    const RgbaImage native = soft.render(softRun.window(), 1252);
    ASSERT_EQ(windows.width, native.width);
    ASSERT_EQ(windows.height, native.height);
    EXPECT_EQ(windows.at(0, 0), 0u) << "outside the outline";
    EXPECT_EQ(windows.at(180, 50), kOpaque | 0x00FF00) << "the picture";
    EXPECT_EQ(windows.at(20, windows.height - 9), kOpaque | 0xFF0000) << "the status strip";
    int compared = 0;
    std::string differences;
    for (int y = 0; y < windows.height; ++y) {
        for (int x = 0; x < windows.width; ++x) {
            if (inText(window, x, y)) continue;
            ++compared;
            if (windows.at(x, y) != native.at(x, y) && differences.size() < 300) {
                char text[64];
                std::snprintf(text, sizeof text, "(%d,%d %08X %08X) ", x, y, windows.at(x, y), native.at(x, y));
                differences += text;
            }
        }
    }
    EXPECT_GT(compared, windows.width * windows.height / 2);
    EXPECT_EQ(differences, "");
}

// A text drawn on a white 200 x 30 bitmap by a canvas, black, in the program's title font.
template <typename MakeCanvas>
RgbaImage drawn(const std::string& text, MakeCanvas makeCanvas) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 200, -30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RgbaImage image(200, 30);
    {
        auto canvas = makeCanvas(dc);
        canvas->fillRect(Rect{0, 0, 200, 30}, 0xFFFFFF);
        canvas->text(Rect{0, 0, 200, 30}, 2, 2, text, Font{"MS Sans Serif", 19, 0});
    }
    GdiFlush();
    for (int i = 0; i < 200 * 30; ++i)
        image.set(i % 200, i / 200, static_cast<const std::uint32_t*>(bits)[i] & 0xFFFFFF);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return image;
}

bool inked(const RgbaImage& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != 0xFFFFFF) return true;
        }
    }
    return false;
}

// "Η Οδύσσεια" saved in 1253, as a Greek author's Notepad saves it.
const std::string kGreek1253 = "\xC7 \xCF\xE4\xFD\xF3\xF3\xE5\xE9\xE1";

// With --codepage, the texts are read in that code page, as a Windows set to it reads them, on
// whatever Windows the checker runs: Greek letters, not the Western ones this system's code page
// gives the same bytes; and in this system's own code page the same as the program's own drawing.
TEST(GdiPreview, TextsAreReadInTheCodePageGiven) {
    ASSERT_NE(GetACP(), 1253u) << "this test needs a system whose code page is not Greek";
    GdiFontCache system, greek(charsetOf(1253)), own(charsetOf(GetACP()));
    const RgbaImage asGreek =
        drawn(kGreek1253, [&](HDC dc) { return std::make_unique<CodePageCanvas>(dc, greek, 1253); });
    const RgbaImage unicode = drawn("\xCE\x97 \xCE\x9F\xCE\xB4\xCF\x8D\xCF\x83\xCF\x83\xCE\xB5\xCE\xB9\xCE\xB1",
                                    [&](HDC dc) { return std::make_unique<CodePageCanvas>(dc, greek, CP_UTF8); });
    const RgbaImage asProgramHere = drawn(kGreek1253, [&](HDC dc) { return std::make_unique<GdiCanvas>(dc, system); });
    ASSERT_TRUE(inked(asGreek));
    EXPECT_TRUE(asGreek.pixels == unicode.pixels) << "the Greek letters";
    EXPECT_FALSE(asGreek.pixels == asProgramHere.pixels) << "not this system's letters for the bytes";

    const std::string western =
        "Am\xe9lie \x8c"
        "dipe";
    const RgbaImage viaCodePage =
        drawn(western, [&](HDC dc) { return std::make_unique<CodePageCanvas>(dc, own, GetACP()); });
    const RgbaImage viaProgram = drawn(western, [&](HDC dc) { return std::make_unique<GdiCanvas>(dc, system); });
    ASSERT_TRUE(inked(viaProgram));
    EXPECT_TRUE(viaCodePage.pixels == viaProgram.pixels) << "in this system's code page, as the program draws";

    CodePageMeasure measure(1253);
    const Font font{"MS Sans Serif", 19, 0};
    GdiTextMeasure here(system);
    EXPECT_NE(measure.textWidth(font, kGreek1253), 0);
    EXPECT_NE(measure.textWidth(font, kGreek1253), here.textWidth(font, kGreek1253)) << "measured as drawn";
}

// The preview the command writes for a Greek disc checked with --codepage 1253 is the window drawn
// in 1253; with 1252 it is another.
TEST(GdiPreview, ThePreviewFileIsDrawnInTheCodePageGiven) {
    Disc disc;
    disc.file("Configuration.ini", "[Movies]\r\n" + kGreek1253 +
                                       "=one.avi\r\nTwo=one.avi\r\n[Colors]\r\nlistbox=clWhite\r\n"
                                       "[Options]\r\nshowlist\r\n");
    disc.file("one.avi", "x");
    auto platform = makeCheckerPlatform();
    CheckRun run(disc.path(), CheckSettings{'E', 1253}, *platform);
    const auto png = disc.path() / "preview.png";
    ASSERT_EQ(platform->writePreview(run.window(), png.string(), 1253), "");
    std::ifstream in(png, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    CodePageMeasure greek(1253);
    EXPECT_TRUE(written == encodePng(renderGdiPreview(run.window(), greek.fonts(), 1253))) << "drawn in 1253";
    GdiFontCache system;
    EXPECT_FALSE(written == encodePng(renderGdiPreview(run.window(), system))) << "drawn in this system's code page";
}

// A metafile draws only what it records: where it records nothing the window's colour shows,
// as in the preview, so text commands over an empty one are judged against that colour.
TEST(GdiPreview, AnEmptyMetafileShowsTheWindowsColour) {
    const struct {
        const char* colors;  // the [Colors] section
        bool overPicture;    // "Exit" judged unreadable over the picture
    } cases[] = {
        {"", false},  // black text on the white window
        {"[Colors]\r\nbackground=clYellow\r\n", false},
        {"[Colors]\r\nbackground=clNavy\r\n", true},  // black text on navy: hard to read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.colors);
        Disc disc;
        disc.file("cover.emf", picturebytes::emptyEnhancedMetafile(400 * 2540 / 96, 300 * 2540 / 96));
        disc.file("one.avi", "x");
        disc.file("Configuration.ini",
                  std::string("[Movies]\r\nOne=one.avi\r\nTwo=one.avi\r\n[Picture]\r\ncover.emf\r\n"
                              "[Options]\r\nshowlist\r\nshowclose2\r\n[TextPos]\r\ntop=10\r\n") +
                      c.colors);
        auto platform = makeCheckerPlatform();
        CheckRun run(disc.path(), CheckSettings{}, *platform);
        bool overPicture = false;
        for (const Warning& w : run.warnings()) {
            if (w.kind == WarningKind::LowContrast &&
                w.problem.find("\"Exit\" over the picture") != std::string::npos) {
                overPicture = true;
            }
        }
        EXPECT_EQ(overPicture, c.overPicture);
    }
}

// The checker reads a large picture band after band into one image and one drawing surface: each
// area, taller or shorter than the one before, holds its own pixels and nothing of an earlier
// one's, and where it passes the picture's edge the window's colour shows.
TEST(GdiPreview, EachAreaOfAPictureHoldsItsOwnPixels) {
    constexpr int kWidth = 8, kHeight = 12;
    constexpr std::uint32_t kBackground = 0x123456;
    auto rgbAt = [](int x, int y) { return static_cast<std::uint32_t>(0x10 * y + x) << 8 | 0x80; };
    Disc disc;
    disc.file("rows.bmp", picturebytes::drawnBitmap(kWidth, kHeight, rgbAt));
    DiscFiles files(disc.path(), 'E', 1252);
    auto platform = makeCheckerPlatform();
    auto loader = platform->pictureLoader(files);
    const std::unique_ptr<Picture> picture = loader->load("rows.bmp");
    ASSERT_NE(picture, nullptr);
    const Rect areas[] = {
        {0, 0, 8, 5},    // the first: the surface is made
        {0, 5, 8, 9},    // a row shorter: the same surface
        {0, 4, 8, 10},   // taller again: a new one
        {0, 10, 8, 14},  // past the bottom, on the surface whose rows held the picture's
        {2, 9, 6, 12},   // narrower, to the bottom edge
        {-2, 0, 3, 2},   // past the left edge
    };
    RgbaImage image;
    for (const Rect& area : areas) {
        SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top) + " - " + std::to_string(area.right) +
                     "," + std::to_string(area.bottom));
        ASSERT_TRUE(platform->pixels(*picture, area, kBackground, image));
        ASSERT_EQ(image.width, area.width());
        ASSERT_EQ(image.height, area.height());
        int wrong = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const int px = area.left + x, py = area.top + y;
                const bool onPicture = px >= 0 && py >= 0 && px < kWidth && py < kHeight;
                if (image.at(x, y) != (kOpaque | (onPicture ? rgbAt(px, py) : kBackground))) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
