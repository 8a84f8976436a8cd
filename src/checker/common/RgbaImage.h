#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "picture/PixelVector.h"
#include "platform/Canvas.h"
#include "platform/Color.h"

namespace reelstart::checker {

// Pixels as 0xAARRGGBB, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    PixelVector pixels;  // resize() leaves them unwritten: the decoders write every one

    RgbaImage() = default;
    RgbaImage(int w, int h, std::uint32_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint32_t v) { pixels[static_cast<std::size_t>(y) * width + x] = v; }
};

constexpr std::uint32_t kOpaque = 0xFF000000u;

// An opaque pixel for a colour; system colours take the classic Windows defaults.
std::uint32_t pixelOf(Color c);

// A decoded picture for the software canvas. A placeholder stands for a picture that this build
// cannot decode: it has the picture's size and is drawn as a grey box with a cross. It holds no
// pixels: a size a file only claims costs nothing until something is drawn, and then only where
// it lands (placeholderPixel).
class SoftPicture : public Picture {
public:
    explicit SoftPicture(RgbaImage image) : image_(std::move(image)), width_(image_.width), height_(image_.height) {}
    SoftPicture(int width, int height)
        : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), placeholder_(true) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    const RgbaImage& image() const { return image_; }  // empty for a placeholder
    bool placeholder() const { return placeholder_; }

private:
    RgbaImage image_;
    int width_;
    int height_;
    bool placeholder_ = false;
};

// The pixel at (x, y) of a placeholder of the given size.
std::uint32_t placeholderPixel(int width, int height, int x, int y);

}  // namespace reelstart::checker
