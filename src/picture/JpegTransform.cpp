#include "picture/JpegTransform.h"

#include <algorithm>

namespace reelstart {

namespace {

// The 8-point inverse DCT, x[n] = sum over u of C(u)/2 X[u] cos((2n + 1) u pi / 16) with
// C(0) = 1/sqrt(2), split by the symmetry of the cosines: the even frequencies give the same
// terms for x[n] and x[7 - n], the odd ones opposite terms. kCos[k] = cos(k pi / 16) / 2.
constexpr float kCos1 = 0.490392640f;
constexpr float kCos2 = 0.461939766f;
constexpr float kCos3 = 0.415734806f;
constexpr float kCos4 = 0.353553391f;
constexpr float kCos5 = 0.277785117f;
constexpr float kCos6 = 0.191341716f;
constexpr float kCos7 = 0.097545161f;

// Eight transforms side by side: in[i * 8 + lane] holds the i-th frequency of each lane's
// transform, out[n * 8 + lane] receives its n-th sample. The loop over the lanes vectorizes.
void inverse8(const float* in, float* out) {
    for (int lane = 0; lane < 8; ++lane) {
        const float x0 = in[0 * 8 + lane], x1 = in[1 * 8 + lane], x2 = in[2 * 8 + lane], x3 = in[3 * 8 + lane];
        const float x4 = in[4 * 8 + lane], x5 = in[5 * 8 + lane], x6 = in[6 * 8 + lane], x7 = in[7 * 8 + lane];
        const float sum04 = kCos4 * (x0 + x4);
        const float difference04 = kCos4 * (x0 - x4);
        const float even26a = kCos2 * x2 + kCos6 * x6;
        const float even26b = kCos6 * x2 - kCos2 * x6;
        const float e0 = sum04 + even26a;
        const float e3 = sum04 - even26a;
        const float e1 = difference04 + even26b;
        const float e2 = difference04 - even26b;
        const float o0 = kCos1 * x1 + kCos3 * x3 + kCos5 * x5 + kCos7 * x7;
        const float o1 = kCos3 * x1 - kCos7 * x3 - kCos1 * x5 - kCos5 * x7;
        const float o2 = kCos5 * x1 - kCos1 * x3 + kCos7 * x5 + kCos3 * x7;
        const float o3 = kCos7 * x1 - kCos5 * x3 + kCos3 * x5 - kCos1 * x7;
        out[0 * 8 + lane] = e0 + o0;
        out[7 * 8 + lane] = e0 - o0;
        out[1 * 8 + lane] = e1 + o1;
        out[6 * 8 + lane] = e1 - o1;
        out[2 * 8 + lane] = e2 + o2;
        out[5 * 8 + lane] = e2 - o2;
        out[3 * 8 + lane] = e3 + o3;
        out[4 * 8 + lane] = e3 - o3;
    }
}

std::uint8_t sample(float value) {
    // Truncation rounds values below zero towards zero, where the clamp takes them anyway.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value + 128.5f), 0, 255));
}

bool onlyAverage(const std::int16_t* block) {
    int any = 0;
    for (int k = 1; k < 64; ++k) any |= block[k];
    return any == 0;
}

}  // namespace

Dequantizer::Dequantizer(const std::uint16_t* quant) {
    for (int k = 0; k < 64; ++k) scale[k] = static_cast<float>(quant[k]);
}

void inverseTransform(const std::int16_t* block, const Dequantizer& dequantizer, std::uint8_t* out,
                      std::ptrdiff_t stride) {
    if (onlyAverage(block)) {  // most blocks of a smooth picture: one flat value
        const std::uint8_t flat = sample(static_cast<float>(block[0]) * dequantizer.scale[0] / 8.0f);
        for (int y = 0; y < 8; ++y) std::fill_n(out + y * stride, 8, flat);
        return;
    }
    // The block holds column u, row v at u * 8 + v: the first pass runs along each row of
    // frequencies (lane v) into columns of samples x, the second along the columns.
    float coefficients[64];
    for (int k = 0; k < 64; ++k) coefficients[k] = static_cast<float>(block[k]) * dequantizer.scale[k];
    float rows[64];
    inverse8(coefficients, rows);  // rows[x * 8 + v]
    float turned[64];
    for (int x = 0; x < 8; ++x) {
        for (int v = 0; v < 8; ++v) turned[v * 8 + x] = rows[x * 8 + v];
    }
    float samples[64];
    inverse8(turned, samples);  // samples[y * 8 + x]
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) out[y * stride + x] = sample(samples[y * 8 + x]);
    }
}

}  // namespace reelstart
