#include "checker/preview/SoftwareCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "checker/common/SharedPicture.h"

namespace reelstart::checker {

namespace {

// The classic Windows colour scheme, by system colour index, as 0xRRGGBB.
const std::uint32_t kSystemColors[] = {
    0xC8D0D4, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8, 0x808080, 0x808080,
    0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040, 0xD4D0C8, 0x000000, 0xFFFFE1,
};

std::uint32_t blend(std::uint32_t under, std::uint32_t over) {
    const std::uint32_t a = over >> 24;
    std::uint32_t out = kOpaque;
    for (int shift : {0, 8, 16}) {
        const std::uint32_t o = over >> shift & 0xFF;
        const std::uint32_t u = under >> shift & 0xFF;
        out |= ((o * a + u * (255 - a) + 127) / 255) << shift;
    }
    return out;
}

Rect intersect(const Rect& a, const Rect& b) {
    return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

}  // namespace

std::uint32_t pixelOf(Color c) {
    if (isSystemColor(c)) {
        const int index = systemColorIndex(c);
        const std::size_t count = sizeof kSystemColors / sizeof kSystemColors[0];
        return kOpaque | (index < static_cast<int>(count) ? kSystemColors[index] : 0);
    }
    const auto v = static_cast<std::uint32_t>(c);
    return kOpaque | (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
}

std::uint32_t placeholderPixel(int width, int height, int x, int y) {
    const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
    const long long w = width - 1, h = height - 1;
    const bool diagonal = w > 0 && h > 0 && (x * h / w == y || (w - x) * h / w == y);
    return kOpaque | (edge || diagonal ? 0x808080 : 0xC0C0C0);
}

void SoftwareCanvas::plot(int x, int y, std::uint32_t pixel) {
    if (target_.contains(x, y)) target_.set(x, y, pixel);
}

void SoftwareCanvas::fill(const Rect& r, std::uint32_t pixel) {
    const Rect area = intersect(r, Rect{0, 0, target_.width, target_.height});
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) target_.set(x, y, pixel);
    }
}

void SoftwareCanvas::fillRect(const Rect& r, Color c) { fill(r, pixelOf(c)); }

void SoftwareCanvas::frameRect(const Rect& r, Color c) {
    if (r.empty()) return;
    const std::uint32_t p = pixelOf(c);
    fill(Rect{r.left, r.top, r.right, r.top + 1}, p);
    fill(Rect{r.left, r.bottom - 1, r.right, r.bottom}, p);
    fill(Rect{r.left, r.top, r.left + 1, r.bottom}, p);
    fill(Rect{r.right - 1, r.top, r.right, r.bottom}, p);
}

// Bresenham's line; the end point is drawn only when asked for.
void SoftwareCanvas::segment(Point from, Point to, std::uint32_t pixel, bool withEnd) {
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    Point p = from;
    while (!(p == to)) {
        plot(p.x, p.y, pixel);
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            p.y += sy;
        }
    }
    if (withEnd) plot(to.x, to.y, pixel);
}

void SoftwareCanvas::line(Point from, Point to, Color c) { segment(from, to, pixelOf(c), false); }

// Filled with the even-odd rule, sampling each pixel at its top-left corner as GDI does (so
// the right and bottom edges stay out), then outlined with the end points drawn.
void SoftwareCanvas::polygon(const std::vector<Point>& points, Color c) {
    if (points.empty()) return;
    const std::uint32_t pixel = pixelOf(c);
    int top = points[0].y, bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    for (int y = top; y < bottom; ++y) {
        std::vector<double> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            if ((a.y <= y) == (b.y <= y)) continue;
            crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = static_cast<int>(std::ceil(crossings[i])); x < crossings[i + 1]; ++x) plot(x, y, pixel);
        }
    }
    for (std::size_t i = 0; i < points.size(); ++i) segment(points[i], points[(i + 1) % points.size()], pixel, true);
}

void SoftwareCanvas::text(const Rect& clip, int x, int y, const std::string& s, const Font& font) {
    const std::uint32_t colour = pixelOf(font.color) & 0x00FFFFFFu;
    const Rect area = intersect(clip, Rect{0, 0, target_.width, target_.height});
    text_.draw(font, x, y, s, [&](int px, int py, int coverage) {
        if (!area.contains(Point{px, py})) return;
        const std::uint32_t over = colour | static_cast<std::uint32_t>(coverage) << 24;
        target_.set(px, py, coverage >= 255 ? over : blend(target_.at(px, py), over));
    });
}

void SoftwareCanvas::picture(const Picture& p, int x, int y) {
    const auto* soft = dynamic_cast<const SoftPicture*>(&unshared(p));
    const bool placeholder = soft == nullptr || soft->placeholder();
    // Only the rows and columns that land on the target are visited.
    const int firstRow = std::max(0, -y), lastRow = std::min(p.height(), target_.height - y);
    const int firstCol = std::max(0, -x), lastCol = std::min(p.width(), target_.width - x);
    for (int row = firstRow; row < lastRow; ++row) {
        for (int col = firstCol; col < lastCol; ++col) {
            const std::uint32_t over =
                placeholder ? placeholderPixel(p.width(), p.height(), col, row) : soft->image().at(col, row);
            const int tx = x + col, ty = y + row;
            if ((over >> 24) == 0) continue;
            target_.set(tx, ty, (over >> 24) == 0xFF ? over : blend(target_.at(tx, ty), over));
        }
    }
}

}  // namespace reelstart::checker
