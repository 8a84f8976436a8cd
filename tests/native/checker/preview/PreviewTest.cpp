/*
 * Renders a whole window, made from a temporary disc, into an RGBA image and compares pixels with
 * the colours the configuration and cover picture should give. The window's silhouette is then
 * held against roundOutlineContains, so the second test checks that function by itself for
 * symmetry and for its edges. The last test leaves the window out and draws straight onto a small
 * canvas, to pin down which border pixels each drawing call includes.
 */
#include <gtest/gtest.h>

#include "checker/common/RoundOutline.h"
#include "checker/preview/SoftwareCanvas.h"
#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

constexpr std::uint32_t kTransparent = 0;

// Red is in the high byte here, while the canvas and the configuration take it in the low byte:
// $00FF0000 in the configuration is blue and is expected as rgb(0x0000FF).
std::uint32_t rgb(std::uint32_t v) { return kOpaque | v; }

// A simple disc drawn by the program's own paint code on the software canvas.
TEST(Preview, SimpleDiscAtSampledPixels) {
    TempDisc disc;
    disc.configuration(
        "[Movies]\nOne=one.avi\nTwo=two.avi\n[Picture]\ncover.bmp\n[Colors]\nbackground=clRed\nlistbox=$00FF0000\n"
        "[Options]\nshowlist\nshowclose1\n");
    disc.file("one.avi");
    disc.file("two.avi");
    disc.bitmap("cover.bmp", 360, 100, 0x00FF00);
    CheckRun run(disc.path(), 'E', testPlatform());
    MainWindow& window = run.window();
    ASSERT_EQ(window.clientWidth(), 360);
    const RgbaImage image = testPlatform().render(window, 1252);
    ASSERT_EQ(image.width, 360);
    ASSERT_EQ(image.height, window.clientHeight());
    const int h = image.height;
    struct Sample {
        const char* what;
        int x, y;
        std::uint32_t pixel;
    };
    // Samples on the list and the button are offsets from their actual bounds, so they follow the
    // layout if it moves.
    const Rect list = window.titleList().bounds();
    const Rect button = window.closeButton().bounds();
    // The outline leaves out the last column and row, so at width 360 the bottom-right corner of
    // the shape is (358, h - 2), not (359, h - 1).
    const Sample samples[] = {
        {"top-left corner, outside the outline", 0, 0, kTransparent},
        {"bottom-right corner, outside the outline", 358, h - 2, kTransparent},
        {"right column, outside the region", 359, h / 2, kTransparent},
        {"inside the outline near a corner", 10, 1, rgb(0xFF0000)},
        {"button row beside the X button: window colour", 100, 5, rgb(0xFF0000)},
        {"picture", 180, 60, rgb(0x00FF00)},
        {"status strip: window colour", 20, h - 9, rgb(0xFF0000)},
        {"list frame", list.left, list.top + 40, rgb(0xA09683)},
        {"list item area: listbox colour", list.right - 10, list.top + 40, rgb(0x0000FF)},
        {"list arrow strip: window colour", list.left + 5, list.top + 5, rgb(0xFF0000)},
        {"X button frame", button.left, button.top + 10, rgb(0xA09683)},
        {"X button face: window colour", button.left + 2, button.top + 2, rgb(0xFF0000)},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(image.at(s.x, s.y), s.pixel) << std::hex << image.at(s.x, s.y);
    }
    // The window's shape: every pixel outside the outline transparent, every one inside opaque.
    int astray = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Equal answers mean an error: transparent and inside, or drawn and outside. Both
            // kinds go into one count, which gives a single failure message instead of one per
            // pixel.
            astray += (image.at(x, y) == kTransparent) == roundOutlineContains(image.width, h, Point{x, y}) ? 1 : 0;
        }
    }
    EXPECT_EQ(astray, 0) << "pixels on the wrong side of the outline";
    // Text is drawn: the first title in the list's (system window-text, black) colour, its edges
    // smoothed into the blue of the list.
    bool ink = false;
    for (int y = list.top + 13; y < list.top + 30; ++y) {
        for (int x = list.left + 6; x < list.left + 40; ++x) {
            const std::uint32_t p = image.at(x, y);
            // All three channels must be dark, so the list's blue background, 0x0000FF, cannot
            // pass for ink; one such pixel is enough.
            ink = ink || ((p >> 16 & 0xFF) < 0x30 && (p >> 8 & 0xFF) < 0x30 && (p & 0xFF) < 0x30);
        }
    }
    EXPECT_TRUE(ink);
}

TEST(Preview, RoundOutlineCornersAreSymmetric) {
    // The region leaves out the right column and the bottom row; within that it is symmetric.
    const int w = 345, h = 118;
    // Twelve pixels each way cover the whole curve of a corner, whose radius is 10, and a little
    // of the straight edges.
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool topLeft = roundOutlineContains(w, h, Point{x, y});
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // The mirror of column 0 is w - 2 = 343, the last column inside the region, as column
            // 344 is left out.
            EXPECT_EQ(roundOutlineContains(w, h, Point{w - 2 - x, y}), topLeft);
            EXPECT_EQ(roundOutlineContains(w, h, Point{x, h - 2 - y}), topLeft);
        }
    }
    // Taken halfway along the sides, where only the left-out column and row can exclude a point,
    // not the rounding.
    EXPECT_FALSE(roundOutlineContains(w, h, Point{w - 1, h / 2}));
    EXPECT_FALSE(roundOutlineContains(w, h, Point{w / 2, h - 1}));
    EXPECT_FALSE(roundOutlineContains(w, h, Point{0, 0}));
    EXPECT_TRUE(roundOutlineContains(w, h, Point{10, 0}));
    EXPECT_TRUE(roundOutlineContains(w, h, Point{0, 10}));
    EXPECT_TRUE(roundOutlineContains(w, h, Point{w / 2, h / 2}));
    // The 20 x 20 ellipse still fits a window 21 pixels high: its corners are a tall window's.
    for (int y = 0; y < 10; ++y) {
        // At 21 high the region has 20 rows, so rows 0 to 9 are its upper half; below them the
        // bottom corners curve in, which a tall window's do not yet.
        for (int x = 0; x < 12; ++x) {
            SCOPED_TRACE("21 high: " + std::to_string(x) + "," + std::to_string(y));
            EXPECT_EQ(roundOutlineContains(w, 21, Point{x, y}), roundOutlineContains(w, h, Point{x, y}));
        }
    }
}

TEST(Preview, CanvasFollowsGdiConventions) {
    RgbaImage image(10, 10, kTransparent);
    CodePageText text(testPlatform().raster(), *findCodePage(1252));
    SoftwareCanvas canvas(image, text);
    // Fills columns 1 to 3 and rows 1 and 2, so (3, 2) is the last pixel painted.
    canvas.fillRect(Rect{1, 1, 4, 3}, 0x0000FF);  // right and bottom excluded
    EXPECT_EQ(image.at(3, 2), rgb(0xFF0000));
    EXPECT_EQ(image.at(4, 2), kTransparent);
    EXPECT_EQ(image.at(3, 3), kTransparent);
    canvas.line(Point{0, 8}, Point{5, 8}, 0x00FF00);  // end point left out
    EXPECT_EQ(image.at(4, 8), rgb(0x00FF00));
    EXPECT_EQ(image.at(5, 8), kTransparent);
    canvas.frameRect(Rect{5, 0, 10, 5}, colors::WindowText);
    // Opaque black differs from kTransparent by its alpha alone, so this tells a drawn frame from
    // an untouched pixel.
    EXPECT_EQ(image.at(9, 4), rgb(0x000000));
    EXPECT_EQ(image.at(7, 2), kTransparent);
}

}  // namespace
}  // namespace reelstart::checker::test
