#pragma once

#include <string>

namespace reelstart::checker {

// The orientation a camera records in a JPEG file's Exif data (tag 0x0112): 1 stored upright, 3
// upside down, 6 to be turned right (clockwise) by a quarter, 8 to be turned left, and 2, 4, 5, 7
// the same mirrored. Photo viewers turn the picture as it says; the program draws the pixels as
// stored. 1 when the file records none or is no JPEG.
int jpegOrientation(const std::string& bytes);

}  // namespace reelstart::checker
