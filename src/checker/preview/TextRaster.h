#pragma once

#include <functional>
#include <string>

#include "checker/common/CodePages.h"
#include "platform/Canvas.h"

namespace reelstart::checker {

// Text as a font library gives it to the software canvas: Unicode text measured, and turned into
// pixels of coverage. Heights are em heights in pixels, as the program's fonts give them (GDI's
// negative font height).
class TextRaster {
public:
    // An inked pixel and how much of it the glyph covers, 1 to 255.
    using Plot = std::function<void(int x, int y, int coverage)>;

    virtual ~TextRaster() = default;
    // How far the text advances, in pixels.
    virtual int width(int emHeight, const std::u32string& text) = 0;
    // The height of a line, ascent and descent, as GDI's text metrics give it.
    virtual int height(int emHeight) = 0;
    // The text with the top-left corner of its line at (x, y).
    virtual void draw(int emHeight, int x, int y, const std::u32string& text, const Plot& plot) = 0;
};

// The program's texts (bytes in the code page the disc was saved in, which the program shows in
// the code page of the Windows it runs on) measured and drawn by a raster.
class CodePageText : public TextMeasure {
public:
    CodePageText(TextRaster& raster, const CodePage& page) : raster_(raster), page_(page) {}
    int textWidth(const Font& font, const std::string& text) override {
        return raster_.width(font.height, characters(text, page_));
    }
    int textHeight(const Font& font) override { return raster_.height(font.height); }
    void draw(const Font& font, int x, int y, const std::string& text, const TextRaster::Plot& plot) {
        raster_.draw(font.height, x, y, characters(text, page_), plot);
    }

private:
    TextRaster& raster_;
    const CodePage& page_;
};

}  // namespace reelstart::checker
