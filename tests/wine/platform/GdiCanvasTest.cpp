#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/GdiCanvas.h"
#include "platform/win32/GdiTextMeasure.h"
#include "platform/win32/PictureLoaderWin32.h"
#include "shared/PictureBytes.h"
#include "wine/platform/MemoryBitmap.h"
#include "wine/platform/TestFolder.h"

namespace reelstart {
namespace {

using testing::MemoryBitmap;

const COLORREF white = RGB(255, 255, 255);
const Color red = makeColor(255, 0, 0);
const Color blue = makeColor(0, 0, 255);
const Color green = makeColor(0, 128, 0);

struct Probe {
    int x;
    int y;
    COLORREF color;
};

void expectPixels(const MemoryBitmap& bitmap, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE("pixel " + std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(bitmap.pixel(p.x, p.y), p.color);
    }
}

class GdiCanvasTest : public ::testing::Test {
protected:
    MemoryBitmap bitmap{60, 40};
    GdiFontCache fonts;
    GdiCanvas canvas{bitmap.dc(), fonts};
};

TEST_F(GdiCanvasTest, FillsAndFramesWithRightAndBottomExcluded) {
    canvas.fillRect(Rect{2, 3, 10, 8}, red);
    canvas.frameRect(Rect{20, 2, 30, 12}, blue);
    expectPixels(bitmap, {{2, 3, RGB(255, 0, 0)},
                          {9, 7, RGB(255, 0, 0)},
                          {10, 7, white},
                          {9, 8, white},
                          {1, 3, white},
                          {20, 2, RGB(0, 0, 255)},
                          {29, 11, RGB(0, 0, 255)},
                          {29, 2, RGB(0, 0, 255)},
                          {21, 3, white},
                          {28, 10, white},
                          {30, 11, white},
                          {29, 12, white}});
}

TEST_F(GdiCanvasTest, DrawsLinesWithoutTheirEndPoint) {
    canvas.line(Point{2, 20}, Point{12, 20}, green);
    canvas.line(Point{40, 5}, Point{40, 9}, green);
    expectPixels(bitmap, {{2, 20, RGB(0, 128, 0)},
                          {11, 20, RGB(0, 128, 0)},
                          {12, 20, white},
                          {40, 5, RGB(0, 128, 0)},
                          {40, 8, RGB(0, 128, 0)},
                          {40, 9, white}});
}

TEST_F(GdiCanvasTest, FillsAndOutlinesPolygonsInOneColour) {
    canvas.polygon({{10, 10}, {30, 10}, {20, 30}}, blue);
    EXPECT_EQ(bitmap.pixel(20, 15), RGB(0, 0, 255));  // inside
    EXPECT_EQ(bitmap.pixel(10, 10), RGB(0, 0, 255));  // on the outline
    EXPECT_EQ(bitmap.pixel(30, 10), RGB(0, 0, 255));
    EXPECT_EQ(bitmap.pixel(20, 30), RGB(0, 0, 255));
    EXPECT_EQ(bitmap.pixel(9, 10), white);
    EXPECT_EQ(bitmap.pixel(12, 25), white);
    canvas.polygon({}, red);  // nothing to draw
    EXPECT_EQ(bitmap.count(RGB(255, 0, 0)), 0);
}

TEST_F(GdiCanvasTest, ResolvesSystemColours) {
    canvas.fillRect(Rect{0, 0, 5, 5}, static_cast<Color>(0x8000000Du));  // highlight
    canvas.fillRect(Rect{5, 0, 10, 5}, colors::WindowText);
    EXPECT_EQ(bitmap.pixel(2, 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(bitmap.pixel(7, 2), GetSysColor(COLOR_WINDOWTEXT));
    canvas.fillRect(Rect{10, 0, 15, 5}, static_cast<Color>(0x1FFFFFFF));  // "no colour": its low bytes
    EXPECT_EQ(bitmap.pixel(12, 2), white);
}

TEST_F(GdiCanvasTest, WritesTransparentTextInTheFontColourClipped) {
    const COLORREF yellow = RGB(255, 255, 0);
    canvas.fillRect(Rect{0, 0, 60, 40}, makeColor(255, 255, 0));
    SetBkColor(bitmap.dc(), white);  // an opaque background would show as white cells
    const Font font{"MS Sans Serif", 19, red};
    canvas.text(Rect{0, 0, 30, 40}, 2, 2, "WWWWWWWWWW", font);
    const COLORREF text = RGB(255, 0, 0);
    EXPECT_GT(bitmap.count(text), 20);
    EXPECT_EQ(bitmap.count(white), 0);
    for (int y = 0; y < 40; ++y) {
        for (int x = 30; x < 60; ++x)
            ASSERT_EQ(bitmap.pixel(x, y), yellow) << "outside the clip at " << x << "," << y;
    }
    for (int x = 0; x < 60; ++x) EXPECT_EQ(bitmap.pixel(x, 0), yellow) << "above the text at " << x;
}

TEST_F(GdiCanvasTest, MeasuresTextAsWrittenWithoutMnemonics) {
    const Font font{"MS Sans Serif", 19, colors::WindowText};
    const Font small{"MS Sans Serif", 11, colors::WindowText};
    EXPECT_GT(canvas.textWidth(font, "Minimize"), canvas.textWidth(small, "Minimize"));
    EXPECT_GT(canvas.textWidth(font, "&Play"), canvas.textWidth(font, "Play"));
    EXPECT_EQ(canvas.textWidth(font, ""), 0);
    EXPECT_GE(canvas.textHeight(font), 19);
    EXPECT_LT(canvas.textHeight(small), canvas.textHeight(font));
    GdiTextMeasure measure(fonts);
    EXPECT_EQ(measure.textWidth(font, "Minimize"), canvas.textWidth(font, "Minimize"));
    EXPECT_EQ(measure.textHeight(small), canvas.textHeight(small));
}

TEST_F(GdiCanvasTest, LeavesTheContextAsItFoundIt) {
    SetTextColor(bitmap.dc(), RGB(1, 2, 3));
    SetBkMode(bitmap.dc(), OPAQUE);
    const HGDIOBJ font = GetCurrentObject(bitmap.dc(), OBJ_FONT);
    const HGDIOBJ pen = GetCurrentObject(bitmap.dc(), OBJ_PEN);
    canvas.text(Rect{0, 0, 60, 40}, 0, 0, "x", Font{"Arial", 12, red});
    canvas.line(Point{0, 0}, Point{5, 5}, red);
    canvas.polygon({{0, 0}, {5, 0}, {0, 5}}, red);
    EXPECT_EQ(GetTextColor(bitmap.dc()), RGB(1, 2, 3));
    EXPECT_EQ(GetBkMode(bitmap.dc()), OPAQUE);
    EXPECT_EQ(GetCurrentObject(bitmap.dc(), OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(bitmap.dc(), OBJ_PEN), pen);
}

TEST_F(GdiCanvasTest, DrawsPicturesAtTheirPlace) {
    testing::TestFolder dir;
    PictureLoaderWin32 loader;
    const auto picture = loader.load(dir.file("p.bmp", picturebytes::solidBitmap(4, 3, 0, 0, 255)));
    canvas.picture(*picture, 7, 9);
    expectPixels(
        bitmap,
        {{7, 9, RGB(0, 0, 255)}, {10, 11, RGB(0, 0, 255)}, {6, 9, white}, {11, 11, white}, {7, 12, white}});
}

}  // namespace
}  // namespace reelstart
