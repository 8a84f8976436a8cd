#pragma once

// Small, well-formed picture files built byte by byte, for the picture checks and the loader.
// Offsets of the fields that tests damage are named below.

#include <cstdint>
#include <string>

namespace picturebytes {

inline void put16(std::string& s, std::size_t at, unsigned v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8 & 0xFF);
}
inline void put32(std::string& s, std::size_t at, std::uint32_t v) {
    put16(s, at, v & 0xFFFF);
    put16(s, at + 2, v >> 16);
}
inline std::string le16(unsigned v) {
    std::string s(2, '\0');
    put16(s, 0, v);
    return s;
}
inline std::string le32(std::uint32_t v) {
    std::string s(4, '\0');
    put32(s, 0, v);
    return s;
}

// ---- Bitmaps ----
namespace bmp {
constexpr std::size_t pixelOffset = 10, headerSize = 14, width = 18, height = 22, planes = 26, bitCount = 28,
                      compression = 30, imageSize = 34, colorsUsed = 46;
}

// A 24-bit bottom-up bitmap, each pixel the colour (0xRRGGBB) rgbAt(x, y) gives, y from the top.
template <class RgbAt>
std::string drawnBitmap(int width, int height, RgbAt rgbAt) {
    const int stride = (width * 3 + 3) / 4 * 4;
    std::string pixels;
    for (int y = height - 1; y >= 0; --y) {
        std::string row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const std::uint32_t rgb = rgbAt(x, y);
            row[3 * x] = static_cast<char>(rgb & 0xFF);
            row[3 * x + 1] = static_cast<char>(rgb >> 8 & 0xFF);
            row[3 * x + 2] = static_cast<char>(rgb >> 16 & 0xFF);
        }
        pixels += row;
    }
    std::string info = le32(40) + le32(width) + le32(height) + le16(1) + le16(24) + le32(0) +
                       le32(static_cast<std::uint32_t>(pixels.size())) + le32(2835) + le32(2835) + le32(0) +
                       le32(0);
    const std::uint32_t offset = 14 + 40;
    return "BM" + le32(offset + static_cast<std::uint32_t>(pixels.size())) + le32(0) + le32(offset) + info +
           pixels;
}

// A 24-bit bottom-up bitmap of one colour.
inline std::string solidBitmap(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::uint32_t rgb = static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 | b;
    return drawnBitmap(width, height, [rgb](int, int) { return rgb; });
}

// A 1-bit bitmap with a two-colour table (black, white) and all pixels 0.
inline std::string twoColorBitmap(int width, int height) {
    const int stride = (width + 31) / 32 * 4;
    std::string info = le32(40) + le32(width) + le32(height) + le16(1) + le16(1) + le32(0) +
                       le32(stride * height) + le32(0) + le32(0) + le32(2) + le32(0);
    std::string table = le32(0x000000) + le32(0xFFFFFF);
    const std::uint32_t offset = 14 + 40 + 8;
    return "BM" + le32(offset + stride * height) + le32(0) + le32(offset) + info + table +
           std::string(stride * height, '\0');
}

// A 4 x 4 run-length encoded 8-bit bitmap: every pixel has colour index 1, which is (r, g, b).
inline std::string runLengthBitmap(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const std::string runs("\x04\x01\x00\x00\x04\x01\x00\x00\x04\x01\x00\x00\x04\x01\x00\x01", 16);
    std::string table(256 * 4, '\0');
    table[4] = static_cast<char>(b);
    table[5] = static_cast<char>(g);
    table[6] = static_cast<char>(r);
    const std::string info = le32(40) + le32(4) + le32(4) + le16(1) + le16(8) + le32(1) +
                             le32(static_cast<std::uint32_t>(runs.size())) + le32(0) + le32(0) + le32(0) +
                             le32(0);
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    return "BM" + le32(offset + static_cast<std::uint32_t>(runs.size())) + le32(0) + le32(offset) + info +
           table + runs;
}

// A 2 x 2 bitmap with the old 12-byte core header, 24 bits per pixel, of one colour.
inline std::string coreHeaderBitmap(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string row;
    for (int x = 0; x < 2; ++x)
        row += std::string{static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    row += std::string(2, '\0');
    return "BM" + le32(14 + 12 + 16) + le32(0) + le32(14 + 12) + le32(12) + le16(2) + le16(2) + le16(1) +
           le16(24) + row + row;
}

// ---- Icons: one 32-bit image with an opaque mask ----
namespace ico {
constexpr std::size_t type = 2, count = 4, firstSize = 14, firstOffset = 18, image = 22;
}

inline std::string solidIcon(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string pixels;
    for (int i = 0; i < size * size; ++i) {
        pixels += static_cast<char>(b);
        pixels += static_cast<char>(g);
        pixels += static_cast<char>(r);
        pixels += static_cast<char>(0xFF);
    }
    const int maskStride = (size + 31) / 32 * 4;
    const std::string mask(maskStride * size, '\0');
    const std::string image = le32(40) + le32(size) + le32(2 * size) + le16(1) + le16(32) + le32(0) +
                              le32(static_cast<std::uint32_t>(pixels.size() + mask.size())) + le32(0) +
                              le32(0) + le32(0) + le32(0) + pixels + mask;
    std::string entry;
    entry += static_cast<char>(size);
    entry += static_cast<char>(size);
    entry += std::string(2, '\0');  // colour count, reserved
    entry += le16(1) + le16(32) + le32(static_cast<std::uint32_t>(image.size())) + le32(6 + 16);
    return le16(0) + le16(1) + le16(1) + entry + image;
}

// ---- Metafiles ----
// The placeable header before a Windows metafile: bounding box 0,0 - width,height in units of
// 1/unitsPerInch inch, and the checksum of its first ten words.
inline std::string placeableHeader(int width, int height, int unitsPerInch) {
    std::string h = le32(0x9AC6CDD7u) + le16(0) + le16(0) + le16(0) + le16(width) + le16(height) +
                    le16(unitsPerInch) + le32(0) + le16(0);
    unsigned checksum = 0;
    for (int word = 0; word < 10; ++word) {
        checksum ^= static_cast<unsigned char>(h[2 * word]) | static_cast<unsigned char>(h[2 * word + 1])
                                                                  << 8;
    }
    put16(h, 20, checksum);
    return h;
}

// The smallest Windows metafile: its header and the end record.
inline std::string emptyWindowsMetafile() {
    const std::string eof = le32(3) + le16(0);
    return le16(1) + le16(9) + le16(0x300) + le32(9 + 3) + le16(0) + le32(3) + le16(0) + eof;
}

namespace emf {
constexpr std::size_t headerSize = 4, signature = 40, totalSize = 48;
}

// The smallest enhanced metafile: an 88-byte header (frame in 0.01 mm) and the end record.
inline std::string emptyEnhancedMetafile(int frameWidth, int frameHeight) {
    const std::string eof = le32(14) + le32(20) + le32(0) + le32(16) + le32(20);
    std::string h = le32(1) + le32(88) + le32(0) + le32(0) + le32(10) + le32(10) + le32(0) + le32(0) +
                    le32(frameWidth) + le32(frameHeight) + le32(0x464D4520u) + le32(0x10000) + le32(88 + 20) +
                    le32(2) + le16(1) + le16(0) + le32(0) + le32(0) + le32(0) + le32(1024) + le32(768) +
                    le32(270) + le32(203);
    return h + eof;
}

// ---- JPEG: a 4 x 3 red picture, baseline, as ImageMagick writes it ----
inline std::string redJpeg() {
    static const unsigned char bytes[] = {
        0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00,
        0x01, 0x00, 0x00, 0xFF, 0xDB, 0x00, 0x43, 0x00, 0x03, 0x02, 0x02, 0x03, 0x02, 0x02, 0x03, 0x03, 0x03,
        0x03, 0x04, 0x03, 0x03, 0x04, 0x05, 0x08, 0x05, 0x05, 0x04, 0x04, 0x05, 0x0A, 0x07, 0x07, 0x06, 0x08,
        0x0C, 0x0A, 0x0C, 0x0C, 0x0B, 0x0A, 0x0B, 0x0B, 0x0D, 0x0E, 0x12, 0x10, 0x0D, 0x0E, 0x11, 0x0E, 0x0B,
        0x0B, 0x10, 0x16, 0x10, 0x11, 0x13, 0x14, 0x15, 0x15, 0x15, 0x0C, 0x0F, 0x17, 0x18, 0x16, 0x14, 0x18,
        0x12, 0x14, 0x15, 0x14, 0xFF, 0xDB, 0x00, 0x43, 0x01, 0x03, 0x04, 0x04, 0x05, 0x04, 0x05, 0x09, 0x05,
        0x05, 0x09, 0x14, 0x0D, 0x0B, 0x0D, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
        0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
        0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14,
        0x14, 0x14, 0x14, 0x14, 0x14, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x03, 0x00, 0x04, 0x03, 0x01, 0x11,
        0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 0xFF, 0xC4, 0x00, 0x14, 0x10,
        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0xFF, 0xC4, 0x00, 0x15, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x07, 0x09, 0xFF, 0xC4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01,
        0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3F, 0x00, 0x3A, 0x03, 0x15, 0x4D, 0xFF, 0xD9,
    };
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The red picture's frame made to claim more pixels than the decoder takes (8192 x 4200): it
// passes the checks and only the decoder refuses it. The height and width are stored big-endian.
inline std::string hugeJpeg() {
    std::string bytes = redJpeg();
    const std::size_t frame = bytes.find("\xFF\xC0");
    put16(bytes, frame + 5, 0x6810);  // 4200
    put16(bytes, frame + 7, 0x0020);  // 8192
    return bytes;
}

}  // namespace picturebytes
