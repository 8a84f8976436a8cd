#include "config/ColorText.h"

#include <cstdint>

#include "config/ColorNames.h"
#include "config/IntegerSyntax.h"

namespace reelstart {

std::optional<Color> parseColor(std::string_view text) {
    if (auto named = colorFromName(text)) return named;
    return parseInteger(text);
}

std::string colorToText(Color c) {
    if (auto name = nameOfColor(c)) return std::string(*name);
    static const char kHexDigits[] = "0123456789ABCDEF";
    std::string text = "$00000000";
    auto bits = static_cast<std::uint32_t>(c);
    for (std::size_t i = text.size() - 1; i > 0; --i, bits >>= 4) text[i] = kHexDigits[bits & 0xFu];
    return text;
}

}  // namespace reelstart
