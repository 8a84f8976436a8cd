/*
 * Punctuates error messages for display.
 */
#include "platform/AppError.h"

namespace reelstart {

std::string errorBoxText(const std::string& message) {
    // Compared unsigned, so bytes above 127 also get the period.
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') return message;
    return message + '.';
}

}  // namespace reelstart
