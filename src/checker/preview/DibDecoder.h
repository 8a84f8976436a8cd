#pragma once

#include <optional>
#include <string>

#include "checker/common/RgbaImage.h"

namespace reelstart::checker {

// Decodes a bitmap file (.bmp) that passed the program's own checks: 1, 4, 8, 16, 24 and 32 bits
// per pixel, uncompressed or with bit fields. Nothing for what it cannot decode (RLE, embedded
// JPEG or PNG), which the caller shows as a placeholder.
std::optional<RgbaImage> decodeBitmapFile(const std::string& bytes);

// Width and height of a bitmap file from its header.
std::optional<std::pair<int, int>> bitmapSize(const std::string& bytes);

// The first image of an icon file (.ico): its colours, and its mask as transparency.
std::optional<RgbaImage> decodeIconFile(const std::string& bytes);

// Width and height of the first image of an icon file (0 in the directory means 256).
std::optional<std::pair<int, int>> iconSize(const std::string& bytes);

}  // namespace reelstart::checker
