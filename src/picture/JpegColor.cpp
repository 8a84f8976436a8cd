#include "picture/JpegColor.h"

#include <algorithm>
#include <vector>

namespace reelstart {

namespace {

int clampByte(int value) { return std::clamp(value, 0, 255); }

std::uint32_t pixel(std::uint32_t alpha, int r, int g, int b) {
    return alpha | static_cast<std::uint32_t>(clampByte(r)) << 16 | static_cast<std::uint32_t>(clampByte(g)) << 8 |
           static_cast<std::uint32_t>(clampByte(b));
}

// YCbCr to RGB in 16.16 fixed point: R = Y + 1.402 Cr', G = Y - 0.34414 Cb' - 0.71414 Cr',
// B = Y + 1.772 Cb', with Cb' and Cr' centred on 128, each term rounded as the classic decoder
// rounds it. Plain arithmetic rather than tables, so that the loop vectorizes.
struct Rgb {
    int r;
    int g;
    int b;
};
Rgb fromYCbCr(int y, int cb, int cr) {
    cb -= 128;
    cr -= 128;
    return {y + ((91881 * cr + 32768) >> 16), y + ((-22554 * cb - 46802 * cr + 32768) >> 16),
            y + ((116130 * cb + 32768) >> 16)};
}

void yCbCrRow(const std::uint8_t* const rows[4], int width, std::uint32_t alpha, std::uint32_t* out) {
    const std::uint8_t* luma = rows[0];
    const std::uint8_t* blue = rows[1];
    const std::uint8_t* red = rows[2];
    for (int x = 0; x < width; ++x) {
        const Rgb rgb = fromYCbCr(luma[x], blue[x], red[x]);
        out[x] = pixel(alpha, rgb.r, rgb.g, rgb.b);
    }
}

// Stored inverted, as Adobe writes it: the byte is 255 minus the ink. YCCK holds the first three
// as 255 minus red, green and blue.
void inkRow(bool ycck, const std::uint8_t* const rows[4], int width, std::uint32_t alpha, std::uint32_t* out) {
    for (int x = 0; x < width; ++x) {
        Rgb cmy{rows[0][x], rows[1][x], rows[2][x]};
        if (ycck) {
            const Rgb rgb = fromYCbCr(cmy.r, cmy.g, cmy.b);
            cmy = {255 - clampByte(rgb.r), 255 - clampByte(rgb.g), 255 - clampByte(rgb.b)};
        }
        const int k = rows[3][x];
        out[x] = pixel(alpha, (cmy.r * k + 127) / 255, (cmy.g * k + 127) / 255, (cmy.b * k + 127) / 255);
    }
}

}  // namespace

ColorSpace colorSpaceOf(const JpegMarkers& markers) {
    const std::vector<Component>& components = markers.components();
    const int transform = markers.adobeTransform();
    if (components.size() == 1) return ColorSpace::Grey;
    if (components.size() == 4) return transform <= 0 ? ColorSpace::Cmyk : ColorSpace::Ycck;
    if (markers.sawJfif()) return ColorSpace::YCbCr;
    if (transform >= 0) return transform == 0 ? ColorSpace::Rgb : ColorSpace::YCbCr;
    const bool rgbIds = components[0].id == 'R' && components[1].id == 'G' && components[2].id == 'B';
    return rgbIds ? ColorSpace::Rgb : ColorSpace::YCbCr;
}

void convertRow(ColorSpace space, const std::uint8_t* const rows[4], int width, std::uint32_t alpha,
                std::uint32_t* out) {
    switch (space) {
        case ColorSpace::Grey:
            for (int x = 0; x < width; ++x) out[x] = alpha | 0x010101u * rows[0][x];
            return;
        case ColorSpace::Rgb:
            for (int x = 0; x < width; ++x) out[x] = pixel(alpha, rows[0][x], rows[1][x], rows[2][x]);
            return;
        case ColorSpace::YCbCr: yCbCrRow(rows, width, alpha, out); return;
        case ColorSpace::Cmyk:
        case ColorSpace::Ycck: inkRow(space == ColorSpace::Ycck, rows, width, alpha, out); return;
    }
}

}  // namespace reelstart
