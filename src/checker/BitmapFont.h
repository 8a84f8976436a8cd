#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Canvas.h"

namespace reelstart::checker {

struct Glyph {
    int width;
    std::uint8_t rows[9];  // 7 rows above the baseline, 2 below; bit 0 is the leftmost pixel
};

extern const Glyph kGlyphs[95];

// A small built-in proportional font standing in for the system's fonts where there are none
// (the native build): glyphs of 5 x 7 pixels, doubled for fonts 16 pixels high or more. Text
// height is the font's height; characters outside printable ASCII show as a box.
class BitmapFont : public TextMeasure {
public:
    int textWidth(const Font& font, const std::string& text) override;
    int textHeight(const Font& font) override { return font.height; }

    static int scaleFor(const Font& font) { return font.height >= 16 ? 2 : 1; }
    // Calls plot(x, y) for every ink pixel of text drawn with its top-left corner at (x, y).
    static void render(const Font& font, int x, int y, const std::string& text,
                       const std::function<void(int, int)>& plot);
};

}  // namespace reelstart::checker
