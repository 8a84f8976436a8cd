#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>
#include <vector>

#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

// Ink cut to its bounding box: how much of each pixel is covered, 0 to 255.
struct Ink {
    int width = 0;
    int height = 0;
    std::vector<int> coverage;
};

template <class CoverageAt>
Ink cropped(int width, int height, CoverageAt at) {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    Ink ink;
    if (right < 0) return ink;
    ink.width = right - left + 1;
    ink.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) ink.coverage.push_back(at(x, y));
    }
    return ink;
}

// The characters as FreeType itself draws them with the checker's font: hinted, anti-aliased,
// each glyph at the pen, which moves on by the glyph's advance.
Ink libraryInk(const std::u32string& text, int emHeight) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    EXPECT_EQ(FT_Init_FreeType(&library), 0);
    EXPECT_EQ(FT_New_Face(library, REELSTART_PREVIEW_FONT, 0, &face), 0);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emHeight));
    const int width = emHeight * static_cast<int>(text.size()) * 2, height = emHeight * 3, baseline = emHeight * 2;
    std::vector<int> canvas(static_cast<std::size_t>(width) * height, 0);
    int pen = emHeight;
    for (char32_t c : text) {
        EXPECT_EQ(FT_Load_Char(face, c, FT_LOAD_RENDER), 0);
        const FT_Bitmap& b = face->glyph->bitmap;
        for (unsigned row = 0; row < b.rows; ++row) {
            for (unsigned column = 0; column < b.width; ++column) {
                const int x = pen + face->glyph->bitmap_left + static_cast<int>(column);
                const int y = baseline - face->glyph->bitmap_top + static_cast<int>(row);
                canvas[static_cast<std::size_t>(y) * width + x] = b.buffer[static_cast<int>(row) * b.pitch + column];
            }
        }
        pen += static_cast<int>((face->glyph->advance.x + 32) >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return cropped(width, height, [&](int x, int y) { return canvas[static_cast<std::size_t>(y) * width + x]; });
}

// Black text on white in an area of the preview: the coverage is how far a pixel went from white.
Ink previewInk(const RgbaImage& image, const Rect& area) {
    return cropped(area.width(), area.height(), [&](int x, int y) {
        const std::uint32_t p = image.at(area.left + x, area.top + y);
        return 255 - static_cast<int>(std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}));
    });
}

// Pixel by pixel, allowing for the rounding of the blend.
::testing::AssertionResult sameInk(const Ink& drawn, const Ink& expected) {
    if (drawn.width != expected.width || drawn.height != expected.height) {
        return ::testing::AssertionFailure() << "ink of " << drawn.width << " x " << drawn.height
                                             << " pixels, expected " << expected.width << " x " << expected.height;
    }
    for (std::size_t i = 0; i < drawn.coverage.size(); ++i) {
        if (std::abs(drawn.coverage[i] - expected.coverage[i]) > 2) {
            return ::testing::AssertionFailure() << "pixel " << i % drawn.width << ", " << i / drawn.width << " is "
                                                 << drawn.coverage[i] << ", expected " << expected.coverage[i];
        }
    }
    return ::testing::AssertionSuccess();
}

// The titles in the list of the preview are read in the code page the author names and drawn by
// FreeType with the checker's font: each row shows exactly the ink FreeType draws for the
// characters meant ("é" as é, Cyrillic as Cyrillic), and other characters when the bytes are read
// in another code page.
TEST(PreviewText, TitlesAreDrawnInTheCodePageNamed) {
    struct Case {
        const char* name;
        std::string titles[2];  // as saved, in the code page
        int codePage;
        std::u32string meant[2];
        bool shows;  // whether the preview shows the characters meant
    } cases[] = {
        {"Western titles in 1252", {"Am\xE9lie", "G\xE4nsehaut"}, 1252, {U"Amélie", U"Gänsehaut"}, true},
        {"Cyrillic titles in 1251", {"\xD1\xEE\xEB\xFF\xF0\xE8\xF1", "\xC1\xF0\xE0\xF2"}, 1251, {U"Солярис", U"Брат"}, true},
        {"Cyrillic titles read as 1252", {"\xD1\xEE\xEB\xFF\xF0\xE8\xF1", "\xC1\xF0\xE0\xF2"}, 1252, {U"Солярис", U"Брат"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.configuration("[Movies]\r\n" + c.titles[0] + "=one.avi\r\n" + c.titles[1] +
                           "=two.avi\r\n[Colors]\r\nlistbox=clWhite\r\n[Options]\r\nshowlist\r\n");
        disc.file("one.avi");
        disc.file("two.avi");
        CheckRun run(disc.path(), CheckSettings{'E', c.codePage}, testPlatform());
        MainWindow& window = run.window();
        ASSERT_TRUE(window.titleList().visible());
        const RgbaImage image = testPlatform().render(window, c.codePage);
        const Rect list = window.titleList().bounds();
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE("row " + std::to_string(row));
            const Rect area{list.left + 3, list.top + 13 + 19 * row, list.right - 3, list.top + 13 + 19 * row + 17};
            const Ink drawn = previewInk(image, area);
            ASSERT_GT(drawn.width, 0) << "no ink in the row";
            EXPECT_EQ(sameInk(drawn, libraryInk(c.meant[row], window.titleList().font.height)), c.shows);
        }
    }
}

}  // namespace
}  // namespace reelstart::checker::test
