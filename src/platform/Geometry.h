#pragma once

namespace reelstart {

// Pixel coordinates add and subtract as the system's 32-bit integers do: past either end of the
// range they wrap around. Positions come from the configuration and may be anywhere in the range
// ("top=2147483647"), so the sum with a size must not be undefined behaviour.
constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int wrappingSub(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// A rectangle in pixels; right and bottom are exclusive, as in a Windows RECT.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Rect fromSize(int left, int top, int width, int height) {
        return Rect{left, top, wrappingAdd(left, width), wrappingAdd(top, height)};
    }
    int width() const { return wrappingSub(right, left); }
    int height() const { return wrappingSub(bottom, top); }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool empty() const { return right <= left || bottom <= top; }
    Rect offset(int dx, int dy) const {
        return Rect{wrappingAdd(left, dx), wrappingAdd(top, dy), wrappingAdd(right, dx), wrappingAdd(bottom, dy)};
    }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

}  // namespace reelstart
