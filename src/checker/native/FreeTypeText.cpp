#include "FreeTypeText.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

#include "platform/AppError.h"

namespace reelstart::checker {

FreeTypeText::FreeTypeText(const std::string& fontFile) {
    if (FT_Init_FreeType(&library_) != 0) throw AppError("the font library FreeType could not be started");
    if (FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0 || !FT_IS_SCALABLE(face_)) {
        if (face_ != nullptr) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
        throw AppError("the font " + fontFile + " cannot be read");
    }
}

FreeTypeText::~FreeTypeText() {
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

std::string FreeTypeText::familyName() const {
    std::string name = face_->family_name != nullptr ? face_->family_name : "";
    const std::string style = face_->style_name != nullptr ? face_->style_name : "";
    if (!style.empty() && style != "Book" && style != "Regular") name += " " + style;
    return name;
}

void FreeTypeText::useSize(int emHeight) {
    if (emHeight == size_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emHeight));
    size_ = emHeight;
}

// GDI takes a TrueType font's ascent and descent from its OS/2 table's Windows values, each
// scaled to the em height and rounded; the hinted metrics FreeType gives round outwards instead.
const FreeTypeText::Line& FreeTypeText::line(int emHeight) {
    const auto found = lines_.find(emHeight);
    if (found != lines_.end()) return found->second;
    Line l;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const double scale = static_cast<double>(emHeight) / face_->units_per_EM;
    const double ascent = os2 != nullptr ? os2->usWinAscent : face_->ascender;
    const double descent = os2 != nullptr ? os2->usWinDescent : -face_->descender;
    l.ascent = static_cast<int>(std::lround(ascent * scale));
    l.descent = static_cast<int>(std::lround(descent * scale));
    return lines_.emplace(emHeight, l).first->second;
}

const FreeTypeText::Glyph& FreeTypeText::glyph(int emHeight, char32_t c) {
    const auto key = std::make_pair(emHeight, c);
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    Glyph g;
    useSize(emHeight);
    // A character the font lacks is drawn as its missing-glyph box, as Windows draws it.
    const FT_UInt index = FT_Get_Char_Index(face_, c);
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_GlyphSlot slot = face_->glyph;
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.columns = static_cast<int>(slot->bitmap.width);
        g.rows = static_cast<int>(slot->bitmap.rows);
        g.coverage.resize(static_cast<std::size_t>(g.columns) * static_cast<std::size_t>(g.rows));
        for (int row = 0; row < g.rows; ++row) {
            const unsigned char* from = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot->bitmap.pitch;
            std::copy(from, from + g.columns, g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.columns);
        }
    }
    return glyphs_.emplace(key, std::move(g)).first->second;
}

int FreeTypeText::width(int emHeight, const std::u32string& text) {
    if (emHeight <= 0) return 0;
    int advance = 0;
    for (char32_t c : text) advance += glyph(emHeight, c).advance;
    return advance;
}

int FreeTypeText::height(int emHeight) {
    if (emHeight <= 0) return 0;
    const Line& l = line(emHeight);
    return l.ascent + l.descent;
}

void FreeTypeText::draw(int emHeight, int x, int y, const std::u32string& text, const Plot& plot) {
    if (emHeight <= 0) return;
    const int baseline = y + line(emHeight).ascent;
    int pen = x;
    for (char32_t c : text) {
        const Glyph& g = glyph(emHeight, c);
        for (int row = 0; row < g.rows; ++row) {
            for (int column = 0; column < g.columns; ++column) {
                const int coverage = g.coverage[static_cast<std::size_t>(row) * g.columns + column];
                if (coverage > 0) plot(pen + g.left + column, baseline - g.top + row, coverage);
            }
        }
        pen += g.advance;
    }
}

}  // namespace reelstart::checker
