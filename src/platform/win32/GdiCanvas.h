#pragma once

#include <windows.h>

#include "platform/Canvas.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {

// Draws on a device context (a window's or a memory bitmap's). Each call leaves the context's
// selected objects, colours and modes as it found them.
class GdiCanvas : public Canvas {
public:
    GdiCanvas(HDC dc, GdiFontCache& fonts) : dc_(dc), fonts_(fonts) {}

    void fillRect(const Rect& r, Color c) override;
    void frameRect(const Rect& r, Color c) override;
    void line(Point from, Point to, Color c) override;
    void polygon(const std::vector<Point>& points, Color c) override;
    void text(const Rect& clip, int x, int y, const std::string& s, const Font& font) override;
    void picture(const Picture& p, int x, int y) override;
    int textWidth(const Font& font, const std::string& text) override;
    int textHeight(const Font& font) override;

private:
    HDC dc_;
    GdiFontCache& fonts_;
};

}  // namespace reelstart
