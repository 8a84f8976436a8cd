#pragma once

#include "checker/common/RgbaImage.h"
#include "checker/preview/TextRaster.h"
#include "platform/Canvas.h"

namespace reelstart::checker {

// Draws into an RgbaImage the way GDI draws: rectangles exclude their right and bottom edges,
// frames are one pixel inside, lines leave out their end point, polygons are filled and outlined.
// Text is measured and drawn by a font library, blended by its coverage; pictures must be
// SoftPictures.
class SoftwareCanvas : public Canvas {
public:
    SoftwareCanvas(RgbaImage& target, CodePageText& text) : target_(target), text_(text) {}

    void fillRect(const Rect& r, Color c) override;
    void frameRect(const Rect& r, Color c) override;
    void line(Point from, Point to, Color c) override;
    void polygon(const std::vector<Point>& points, Color c) override;
    void text(const Rect& clip, int x, int y, const std::string& s, const Font& font) override;
    void picture(const Picture& p, int x, int y) override;
    int textWidth(const Font& font, const std::string& text) override { return text_.textWidth(font, text); }
    int textHeight(const Font& font) override { return text_.textHeight(font); }

private:
    void plot(int x, int y, std::uint32_t pixel);
    void fill(const Rect& r, std::uint32_t pixel);
    void segment(Point from, Point to, std::uint32_t pixel, bool withEnd);

    RgbaImage& target_;
    CodePageText& text_;
};

}  // namespace reelstart::checker
