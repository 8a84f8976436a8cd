#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

#include "platform/Canvas.h"

namespace reelstart {

// GDI fonts by face name and character height in pixels, made once and kept until the cache
// goes. The font's colour is not part of a GDI font. The character set is the system's unless
// another is asked for (the checker's preview of a disc for a Windows set to another code page).
class GdiFontCache {
public:
    explicit GdiFontCache(BYTE charset = DEFAULT_CHARSET) : charset_(charset) {}
    ~GdiFontCache();
    GdiFontCache(const GdiFontCache&) = delete;
    GdiFontCache& operator=(const GdiFontCache&) = delete;

    HFONT font(const Font& font);

private:
    BYTE charset_;
    std::map<std::pair<std::string, int>, HFONT> fonts_;
};

}  // namespace reelstart
