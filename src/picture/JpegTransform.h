#pragma once

#include <cstddef>
#include <cstdint>

// From a block's quantized coefficients back to 8 x 8 samples.
namespace reelstart {

// A component's quantization table as the inverse transform uses it, in the block order.
struct Dequantizer {
    float scale[64];
    explicit Dequantizer(const std::uint16_t* quant);
};

// Dequantizes one block (stored column by column, see kZigZag) and transforms it back into 8 x 8
// samples, written row by row `stride` bytes apart.
void inverseTransform(const std::int16_t* block, const Dequantizer& dequantizer, std::uint8_t* out,
                      std::ptrdiff_t stride);

}  // namespace reelstart
