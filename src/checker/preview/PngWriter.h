#pragma once

#include <string>

#include "checker/common/RgbaImage.h"

namespace reelstart::checker {

// The image as a PNG file, 8 bits a sample, not interlaced: RGB when no pixel is partly
// transparent (fully transparent pixels then share one colour no opaque pixel has, which the file
// names transparent), RGBA otherwise. Each row is filtered by the filter that leaves the smallest
// sum of absolute differences (the usual choice of PNG encoders), which is what makes photographs
// compress, and the rows are deflated with runs of a repeated byte (RunLengthDeflate).
std::string encodePng(const RgbaImage& image);

}  // namespace reelstart::checker
