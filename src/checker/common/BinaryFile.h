#pragma once

#include <string>

namespace reelstart::checker {

// Writes bytes to a file named in UTF-8; empty on success, else what went wrong.
std::string writeBinaryFile(const std::string& path, const std::string& bytes);

}  // namespace reelstart::checker
