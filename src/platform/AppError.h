#pragma once

#include <exception>
#include <string>
#include <utility>

namespace reelstart {

// An error with a message meant for the user. Whatever escapes an event handler is shown in the
// error box and the program carries on. It keeps its own message rather than deriving from
// std::runtime_error, whose reference-counted string would link a second string implementation
// into the program.
class AppError : public std::exception {
public:
    explicit AppError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A file that cannot be read (missing, a directory or locked): "Cannot open file <name>".
inline AppError cannotOpenFile(const std::string& name) { return AppError("Cannot open file " + name); }

// The error box text: a period is appended when the message is not empty and its last character
// sorts after '.' in byte order ("Cannot open file x.ini" gets one, "... (.gif)" does not).
std::string errorBoxText(const std::string& message);

}  // namespace reelstart
