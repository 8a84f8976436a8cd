#pragma once

#include <optional>
#include <string_view>

#include "platform/Color.h"

namespace reelstart {

struct ColorName {
    std::string_view name;
    Color value;
};

// The 42 colour names, in search order.
const ColorName* colorNamesBegin();
const ColorName* colorNamesEnd();

// The value of the first name equal to text, ignoring the case of a-z and A-Z only.
std::optional<Color> colorFromName(std::string_view text);

// The first name whose value is c.
std::optional<std::string_view> nameOfColor(Color c);

}  // namespace reelstart
