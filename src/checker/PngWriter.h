#pragma once

#include <string>

#include "checker/RgbaImage.h"

namespace reelstart::checker {

// The image as a PNG file: 8-bit RGBA, not interlaced, every row unfiltered.
std::string encodePng(const RgbaImage& image);

}  // namespace reelstart::checker
