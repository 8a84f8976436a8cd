#include "checker/BitmapFont.h"

#include <algorithm>

namespace reelstart::checker {

namespace {

// Characters the font lacks are drawn as a box the size of a capital letter.
const Glyph kBox = {4, {0x0F, 0x09, 0x09, 0x09, 0x09, 0x09, 0x0F, 0x00, 0x00}};

const Glyph& glyphFor(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 32 && u <= 126 ? kGlyphs[u - 32] : kBox;
}

}  // namespace

int BitmapFont::textWidth(const Font& font, const std::string& text) {
    const int scale = scaleFor(font);
    int width = 0;
    for (char c : text) width += (glyphFor(c).width + 1) * scale;
    return width;
}

void BitmapFont::render(const Font& font, int x, int y, const std::string& text,
                        const std::function<void(int, int)>& plot) {
    const int scale = scaleFor(font);
    const int top = y + std::max(0, (font.height - 9 * scale) / 2);
    int left = x;
    for (char c : text) {
        const Glyph& g = glyphFor(c);
        for (int row = 0; row < 9; ++row) {
            for (int col = 0; col < g.width; ++col) {
                if (!(g.rows[row] >> col & 1)) continue;
                for (int sy = 0; sy < scale; ++sy) {
                    for (int sx = 0; sx < scale; ++sx) plot(left + col * scale + sx, top + row * scale + sy);
                }
            }
        }
        left += (g.width + 1) * scale;
    }
}

}  // namespace reelstart::checker
