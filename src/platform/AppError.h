#pragma once

#include <stdexcept>
#include <string>

namespace reelstart {

// An error with a message meant for the user. Whatever escapes an event handler is shown in the
// error box and the program carries on.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

// The error box text: a period is appended when the message is not empty and its last character
// sorts after '.' in byte order ("Cannot open file x.ini" gets one, "... (.gif)" does not).
std::string errorBoxText(const std::string& message);

}  // namespace reelstart
