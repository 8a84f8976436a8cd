#pragma once

#include <string>

#include "checker/common/RgbaImage.h"

namespace reelstart::checker {

// The image as a PNG file: 8-bit RGBA, not interlaced. Each row is filtered by the filter that
// leaves the smallest sum of absolute differences (the usual choice of PNG encoders), which is what
// makes photographs compress, and the rows are deflated by zlib.
std::string encodePng(const RgbaImage& image);

}  // namespace reelstart::checker
