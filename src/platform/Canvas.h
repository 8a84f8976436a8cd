#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Geometry.h"

namespace reelstart {

struct Font {
    std::string name = "MS Sans Serif";
    int height = 11;  // character height in pixels
    Color color = colors::WindowText;
    bool operator==(const Font& o) const { return name == o.name && height == o.height && color == o.color; }
};

// A decoded picture, drawn at its own size.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual int textWidth(const Font& font, const std::string& text) = 0;
    virtual int textHeight(const Font& font) = 0;
};

// What controls draw with. Coordinates are the window's client coordinates; colours may be system
// colours, which the canvas resolves.
class Canvas : public TextMeasure {
public:
    virtual void fillRect(const Rect& r, Color c) = 0;
    virtual void frameRect(const Rect& r, Color c) = 0;                   // one-pixel frame inside r
    virtual void line(Point from, Point to, Color c) = 0;                 // end point not drawn
    virtual void polygon(const std::vector<Point>& points, Color c) = 0;  // filled and outlined in c
    // Draws one line of text with its top-left at (x, y), transparent, clipped to clip; '&' is plain.
    virtual void text(const Rect& clip, int x, int y, const std::string& s, const Font& font) = 0;
    virtual void picture(const Picture& p, int x, int y) = 0;
};

}  // namespace reelstart
