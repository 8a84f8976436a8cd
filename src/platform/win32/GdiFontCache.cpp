#include "platform/win32/GdiFontCache.h"

namespace reelstart {

GdiFontCache::~GdiFontCache() {
    for (const auto& entry : fonts_) DeleteObject(entry.second);
}

// A negative height asks for that character height (the cell without its internal leading).
HFONT GdiFontCache::font(const Font& font) {
    const auto key = std::make_pair(font.name, font.height);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    const HFONT made =
        CreateFontA(-font.height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset_, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.name.c_str());
    if (made == nullptr) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace(key, made);
    return made;
}

}  // namespace reelstart
