#pragma once

#include <string>

namespace reelstart {

// The whole file as bytes, opened for reading while others may read but not write it. Throws
// AppError("Cannot open file <name>") when it is missing, a directory or locked, and
// AppError("Stream read error") when reading fails part way.
std::string readWholeFile(const std::string& name);

}  // namespace reelstart
