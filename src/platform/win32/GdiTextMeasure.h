#pragma once

#include <windows.h>

#include "platform/Canvas.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {

// Text sizes as they come out on the screen, for layout before anything is painted.
class GdiTextMeasure : public TextMeasure {
public:
    explicit GdiTextMeasure(GdiFontCache& fonts);
    ~GdiTextMeasure() override;
    GdiTextMeasure(const GdiTextMeasure&) = delete;
    GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;

    int textWidth(const Font& font, const std::string& text) override;
    int textHeight(const Font& font) override;

private:
    GdiFontCache& fonts_;
    HDC dc_;  // a memory DC like the screen
};

// The width of one line of text in the font selected into dc, and the font's cell height.
int gdiTextWidth(HDC dc, const std::string& text);
int gdiTextHeight(HDC dc);

}  // namespace reelstart
