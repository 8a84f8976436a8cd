#pragma once

#include <string>

namespace reelstart {

// Lower-cases text in the system's ANSI code page with the system's locale rules. The Windows
// build asks the system; the native build applies the Windows-1252 rules.
std::string ansiLower(const std::string& text);

}  // namespace reelstart
