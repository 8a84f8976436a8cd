#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace reelstart {

// Reads a whole text as a 32-bit integer, the syntax of colour numbers and text positions:
// leading blanks (character 32 only), then either an optional sign and decimal digits within the
// signed 32-bit range, or a hexadecimal prefix ("$", "x", "X", "0x", "0X") and one or more hex
// digits, at most 8 of them after leading zeros, giving the 32-bit pattern ("$FFFFFFFF" is -1).
// Anything after the last digit, even a blank, and a sign before a hex prefix make it no integer.
std::optional<std::int32_t> parseInteger(std::string_view text);

}  // namespace reelstart
