#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "picture/PixelVector.h"

// The program's own JPEG reader: the marker structure with the classic decoder's error numbers,
// and the decoding of Huffman-coded pictures (baseline, extended and progressive). The stages
// live in files of their own: JpegMarkers, JpegEntropy, JpegTransform, JpegUpsample, JpegColor,
// and JpegRows that puts the last three together.
namespace reelstart {

// Rows from top to bottom, each pixel 0x00RRGGBB (the byte order of a 32-bit DIB).
struct JpegImage {
    int width = 0;
    int height = 0;
    PixelVector pixels;
};

// Reads the markers up to and including the first scan's header and checks what the classic
// decoder checks before it decodes anything. Throws AppError("JPEG error #<n>").
void checkJpegHeader(const std::string& bytes);

// The width and height the frame header gives, read and checked as checkJpegHeader reads them.
struct JpegFrameSize {
    int width = 0;
    int height = 0;
};
JpegFrameSize readJpegFrameSize(const std::string& bytes);

// The largest picture decoded, in pixels: well beyond any cover picture, and a bound on the
// memory a file that only claims a size can make the program take.
constexpr std::uint64_t kJpegPixelLimit = std::uint64_t{1} << 25;

// Decodes the whole file. Throws the errors of checkJpegHeader, for the first scan and for every
// later one, and the classic decoder's other errors (an unknown marker after a scan's data, a
// further scan after one that held the whole picture). Two kinds of scan that no encoder writes
// are refused as well, so that no file can have the decoder go over its blocks again and again:
// a further scan of a component of a sequential picture (error 35, as a further scan after one
// that held the whole picture) and a progressive scan that sends a coefficient again or refines
// it other than one bit further (error 16). Returns nothing for a picture it cannot show: a
// number of components other than 1 (grey), 3 (YCbCr or RGB) or 4 (CMYK or YCCK), or more
// pixels than pixelLimit. Damaged entropy data never fails: it is read as the classic decoder
// reads it (see JpegEntropy.h), and what cannot be read stays zero.
// Time grows linearly with the size of the file and of the picture; the scans of a progressive
// picture together take at most six times the work of decoding its blocks once (decoding ends
// there). Memory: the pixels, a few rows of blocks and samples, and for a picture written in
// several scans (progressive ones) the coefficients of all its blocks.
std::optional<JpegImage> decodeJpeg(const std::string& bytes, std::uint64_t pixelLimit = kJpegPixelLimit);

// Where decodeJpegInto writes: called once the size is known, it gives room for width x height
// pixels (rows from top to bottom), or null to give up. Every pixel is written.
using JpegDestination = std::function<std::uint32_t*(int width, int height)>;

// As decodeJpeg, straight into the destination's memory, each pixel `alpha | 0xRRGGBB` (alpha 0
// for a DIB, 0xFF000000 for an opaque RGBA picture). False where decodeJpeg gives nothing, and
// when the destination gave no room. A picture in a single scan is written as it is decoded, so
// the destination may have been given room and written to when an error is thrown.
bool decodeJpegInto(const std::string& bytes, const JpegDestination& destination,
                    std::uint64_t pixelLimit = kJpegPixelLimit, std::uint32_t alpha = 0);

}  // namespace reelstart
