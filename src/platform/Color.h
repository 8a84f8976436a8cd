#pragma once

#include <cstdint>

namespace reelstart {

// Signed 32-bit colour: $00BBGGRR for plain colours, $800000nn for the system colour with index nn.
using Color = std::int32_t;

constexpr Color makeColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<Color>(red | (green << 8) | (blue << 16));
}
constexpr bool isSystemColor(Color c) { return c < 0; }
constexpr int systemColorIndex(Color c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }

namespace colors {
constexpr Color Black = 0x000000;
constexpr Color White = 0xFFFFFF;
constexpr Color Silver = 0xC0C0C0;
constexpr Color WindowText = static_cast<Color>(0x80000008u);  // the system window-text colour
}  // namespace colors

}  // namespace reelstart
