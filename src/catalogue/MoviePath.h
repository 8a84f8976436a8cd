#pragma once

#include <string>

#include "platform/Services.h"

namespace reelstart {

// The drive the program runs from: the first character of its full path as the system reports
// it, or '\0' when it reports none.
char programDrive(const std::string& programPath);

// Repairs a movie path written for another machine, using the drive the program runs from: a
// path with a drive whose file does not exist is tried on the program's drive, and a path
// without a drive is tried at the root of the program's drive. An existing path is never
// rewritten, and without a program drive nothing is.
std::string resolveMoviePath(const std::string& path, FileSystem& files, char drive);

}  // namespace reelstart
