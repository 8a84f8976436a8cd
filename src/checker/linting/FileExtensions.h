#pragma once

#include <string>

// File names on a disc and what their extensions say they hold.
namespace reelstart::checker {

// The part after the last "\" or "/".
std::string fileNameOf(const std::string& path);
bool hasPictureExtension(const std::string& name);
// An extension of a movie file (.avi, .mpg, .mkv, .vob, ...), the name in lower case.
bool hasMovieLikeExtension(const std::string& lower);

}  // namespace reelstart::checker
