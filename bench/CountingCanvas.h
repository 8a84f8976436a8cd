#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace reelstart::bench {

// Draws nothing and counts the drawing calls, so painting costs only the control's own work.
class CountingCanvas : public Canvas {
public:
    long calls = 0;

    int textWidth(const Font&, const std::string& s) override { return 6 * static_cast<int>(s.size()); }
    int textHeight(const Font&) override { return 13; }
    void fillRect(const Rect&, Color) override { ++calls; }
    void frameRect(const Rect&, Color) override { ++calls; }
    void line(Point, Point, Color) override { ++calls; }
    void polygon(const std::vector<Point>&, Color) override { ++calls; }
    void text(const Rect&, int, int, const std::string&, const Font&) override { ++calls; }
    void picture(const Picture&, int, int) override { ++calls; }
};

}  // namespace reelstart::bench
