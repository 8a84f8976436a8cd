#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Color.h"

namespace reelstart {

// A colour text: a colour name (any ASCII case, no blanks around it), else an integer in the
// syntax of parseInteger. Nothing when it is neither.
std::optional<Color> parseColor(std::string_view text);

// The colour's name when it has one, else "$" and 8 upper-case hex digits ("$0080FF80").
// parseColor reads either form back to c.
std::string colorToText(Color c);

}  // namespace reelstart
