#include "checker/PngWriter.h"

#include "checker/ZlibStream.h"

namespace reelstart::checker {

namespace {

void bigEndian32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

// Length, type, data, and the CRC of type and data.
void chunk(std::string& out, const char* type, const std::string& data) {
    bigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    bigEndian32(out, crc32(typed));
}

}  // namespace

std::string encodePng(const RgbaImage& image) {
    std::string header;
    bigEndian32(header, static_cast<std::uint32_t>(image.width));
    bigEndian32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace

    std::string raw;
    const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(image.width);
    raw.reserve(rowBytes * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';  // filter: none
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            for (int shift : {16, 8, 0, 24}) raw += static_cast<char>(p >> shift & 0xFF);
        }
    }

    std::string png("\x89PNG\r\n\x1A\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibCompress(raw, 4, rowBytes));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace reelstart::checker
