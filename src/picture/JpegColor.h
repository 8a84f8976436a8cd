#pragma once

#include <cstdint>

#include "picture/JpegMarkers.h"

// From the components' samples to the picture's pixels.
namespace reelstart {

enum class ColorSpace { Grey, YCbCr, Rgb, Cmyk, Ycck };

// As the classic decoder guesses it from the markers and the component ids.
ColorSpace colorSpaceOf(const JpegMarkers& markers);

// One row of `width` pixels, each `alpha | R << 16 | G << 8 | B`, from the rows of the
// components' samples at the picture's resolution (one for grey, three, or four).
void convertRow(ColorSpace space, const std::uint8_t* const rows[4], int width, std::uint32_t alpha,
                std::uint32_t* out);

}  // namespace reelstart
