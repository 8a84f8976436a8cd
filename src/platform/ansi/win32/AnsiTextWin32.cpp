#include <windows.h>

#include "platform/AnsiText.h"

namespace reelstart {

// The system's rules for its ANSI code page and the user's locale.
std::string ansiLower(const std::string& text) {
    std::string lower(text);
    if (!lower.empty()) CharLowerBuffA(&lower[0], static_cast<DWORD>(lower.size()));
    return lower;
}

}  // namespace reelstart
