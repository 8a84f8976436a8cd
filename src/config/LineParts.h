#pragma once

#include <string_view>

namespace reelstart {

// The parts of a configuration line around its first "=".

// The text before the first "=", empty when there is none.
std::string_view textBeforeEquals(std::string_view line);

// At most 100 characters after the first "=", or the first 100 of the line when it has none.
std::string_view valueOf(std::string_view line);

// A movie path: at most 1000 characters after the first "=", or the first 1000 of the line.
std::string_view moviePathOf(std::string_view line);

}  // namespace reelstart
