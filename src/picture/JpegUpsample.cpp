#include "picture/JpegUpsample.h"

#include <algorithm>

namespace reelstart {

namespace {

// Halved across (and perhaps down): per source sample two outputs, each 3/4 of it and 1/4 of
// its neighbour on that side (itself at the ends). `column(sx)` is the source sample times 4 (or
// the vertical blend 3 * row + other), `bias` the rounding of the even and odd outputs.
template <typename Column>
void halveAcross(Column column, int sourceWidth, int width, int evenBias, int oddBias, std::uint8_t* out) {
    const int last = sourceWidth - 1;
    int previous = column(0);
    int current = previous;
    for (int sx = 0; sx <= last; ++sx) {
        const int next = sx < last ? column(sx + 1) : current;
        const int x = 2 * sx;
        if (x < width) out[x] = static_cast<std::uint8_t>((3 * current + previous + evenBias) >> 4);
        if (x + 1 < width) out[x + 1] = static_cast<std::uint8_t>((3 * current + next + oddBias) >> 4);
        previous = current;
        current = next;
    }
}

}  // namespace

Upsampling upsamplingFor(int h, int v, int maxH, int maxV, int width) {
    Upsampling u;
    u.ratioX = maxH / h;
    u.ratioY = maxV / v;
    u.smoothX = u.ratioX == 2 && (u.ratioY == 1 || u.ratioY == 2) && width > 2;
    u.smoothY = u.ratioY == 2 && (u.ratioX == 1 || u.smoothX);
    return u;
}

void upsampleRow(const Upsampling& u, const std::uint8_t* row, const std::uint8_t* other, int y, int sourceWidth,
                 int width, std::uint8_t* out) {
    const bool upper = y % 2 == 0;
    if (u.smoothX && u.smoothY) {
        halveAcross([row, other](int sx) { return 3 * row[sx] + other[sx]; }, sourceWidth, width, 8, 7, out);
    } else if (u.smoothX) {
        halveAcross([row](int sx) { return 4 * row[sx]; }, sourceWidth, width, 4, 8, out);
    } else if (u.smoothY) {  // then not reduced across
        const int bias = upper ? 1 : 2;
        for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>((3 * row[x] + other[x] + bias) >> 2);
    } else {
        for (int x = 0; x < width; ++x) out[x] = row[x / u.ratioX];
    }
}

}  // namespace reelstart
