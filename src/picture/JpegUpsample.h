#pragma once

#include <cstdint>

// Components sampled at less than the picture's resolution, brought up to it row by row as the
// classic decoder does: halved components are interpolated (each output sample 3/4 from its
// nearer source sample and 1/4 from the next one over, in each halved direction), other ratios
// repeat samples.
namespace reelstart {

struct Upsampling {
    int ratioX = 1;
    int ratioY = 1;
    bool smoothX = false;
    bool smoothY = false;
    bool none() const { return ratioX == 1 && ratioY == 1; }
};

// For a component of h x v sampling and `width` samples in a frame of maxH x maxV.
Upsampling upsamplingFor(int h, int v, int maxH, int maxV, int width);

// Output row y of a component at the picture's resolution, `width` samples into `out`.
// `row` is the source row of y (y / ratioY), `other` the nearer neighbouring source row (above
// for the upper output row of a pair, else below; the row itself at the component's edges),
// used when smoothY. `sourceWidth`: the component's own samples in a row.
void upsampleRow(const Upsampling& u, const std::uint8_t* row, const std::uint8_t* other, int y, int sourceWidth,
                 int width, std::uint8_t* out);

}  // namespace reelstart
