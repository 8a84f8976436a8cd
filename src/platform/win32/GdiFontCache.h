#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "platform/Canvas.h"

namespace reelstart {

// GDI fonts by face name and character height in pixels, made once and kept until the cache
// goes. The font's colour is not part of a GDI font.
class GdiFontCache {
public:
    GdiFontCache() = default;
    ~GdiFontCache();
    GdiFontCache(const GdiFontCache&) = delete;
    GdiFontCache& operator=(const GdiFontCache&) = delete;

    HFONT font(const Font& font);

private:
    std::map<std::pair<std::string, int>, HFONT> fonts_;
};

}  // namespace reelstart
