#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The program's own JPEG reader: the marker structure with the classic decoder's error numbers,
// and the decoding of Huffman-coded pictures (baseline, extended and progressive).
namespace reelstart {

// Rows from top to bottom, each pixel 0x00RRGGBB (the byte order of a 32-bit DIB).
struct JpegImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Reads the markers up to and including the first scan's header and checks what the classic
// decoder checks before it decodes anything. Throws AppError("JPEG error #<n>").
void checkJpegHeader(const std::string& bytes);

// The largest picture decoded, in pixels: well beyond any cover picture, and a bound on the
// memory a file that only claims a size can make the program take.
constexpr std::uint64_t kJpegPixelLimit = std::uint64_t{1} << 25;

// Decodes the whole file. Throws the errors of checkJpegHeader, for the first scan and for every
// later one. Returns nothing for a picture it cannot show: a number of components other than 1
// (grey), 3 (YCbCr or RGB) or 4 (CMYK or YCCK), or more pixels than pixelLimit. Damaged or
// missing entropy data never fails: what cannot be read stays zero, as in the classic decoder.
// Time and memory grow linearly with the size of the file and of the picture.
std::optional<JpegImage> decodeJpeg(const std::string& bytes, std::uint64_t pixelLimit = kJpegPixelLimit);

// Where decodeJpegInto writes: called once the size is known, it gives room for width x height
// pixels (rows from top to bottom, each pixel 0x00RRGGBB), or null to give up.
using JpegDestination = std::function<std::uint32_t*(int width, int height)>;

// As decodeJpeg, straight into the destination's memory. False where decodeJpeg gives nothing,
// and when the destination gave no room.
bool decodeJpegInto(const std::string& bytes, const JpegDestination& destination,
                    std::uint64_t pixelLimit = kJpegPixelLimit);

}  // namespace reelstart
