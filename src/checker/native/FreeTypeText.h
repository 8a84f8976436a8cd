#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checker/preview/TextRaster.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace reelstart::checker {

// Text drawn by the FreeType library with one font file, standing in for the program's fonts
// where the system's are not at hand. Glyphs are hinted and anti-aliased at the em height asked
// for, and laid out as GDI lays out a line of text: whole-pixel advances, no kerning, the line as
// high as the font's Windows ascent and descent, the baseline at its ascent.
class FreeTypeText : public TextRaster {
public:
    // Throws AppError naming the file when it cannot be read as a font.
    explicit FreeTypeText(const std::string& fontFile);
    ~FreeTypeText() override;
    FreeTypeText(const FreeTypeText&) = delete;
    FreeTypeText& operator=(const FreeTypeText&) = delete;

    int width(int emHeight, const std::u32string& text) override;
    int height(int emHeight) override;
    void draw(int emHeight, int x, int y, const std::u32string& text, const Plot& plot) override;

    // "DejaVu Sans Condensed"
    std::string familyName() const;

private:
    struct Glyph {
        int advance = 0;
        int left = 0;  // from the pen to the bitmap's left edge
        int top = 0;   // from the baseline up to the bitmap's top edge
        int columns = 0;
        int rows = 0;
        std::vector<unsigned char> coverage;  // rows x columns
    };
    struct Line {
        int ascent = 0;
        int descent = 0;
    };
    const Glyph& glyph(int emHeight, char32_t c);
    const Line& line(int emHeight);
    void useSize(int emHeight);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    int size_ = 0;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    std::map<int, Line> lines_;
};

}  // namespace reelstart::checker
