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
// cannot decode: it has the picture's size and is drawn as a grey box with a cross.
class SoftPicture : public Picture {
public:
    explicit SoftPicture(RgbaImage image, bool placeholder = false)
        : image_(std::move(image)), placeholder_(placeholder) {}
    int width() const override { return image_.width; }
    int height() const override { return image_.height; }
    const RgbaImage& image() const { return image_; }
    bool placeholder() const { return placeholder_; }

private:
    RgbaImage image_;
    bool placeholder_;
};

// A placeholder picture of the given size.
RgbaImage placeholderImage(int width, int height);

}  // namespace reelstart::checker
