#include "checker/preview/DibDecoder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "picture/ByteView.h"

namespace reelstart::checker {

namespace {

struct Mask {
    std::uint32_t bits = 0;
    int shift = 0;
    int width = 0;
    unsigned extract(std::uint32_t v) const {
        if (bits == 0) return 0;
        const std::uint32_t raw = (v & bits) >> shift;
        const std::uint32_t max = (width >= 32 ? 0xFFFFFFFFu : (1u << width) - 1);
        return static_cast<unsigned>((raw * 255 + max / 2) / max);
    }
};

Mask maskOf(std::uint32_t bits) {
    Mask m;
    m.bits = bits;
    if (bits == 0) return m;
    while (!(bits >> m.shift & 1)) ++m.shift;
    while (m.shift + m.width < 32 && (bits >> (m.shift + m.width) & 1)) ++m.width;
    return m;
}

// An icon's transparency as Windows draws it: a 32-bit image with any non-zero alpha is drawn by
// its alpha channel alone; otherwise (or at other depths) the AND mask after the colours decides,
// a set bit being transparent, and the rest is opaque.
void applyIconShape(const ByteView& b, std::uint64_t maskAt, unsigned bitCount, RgbaImage& image) {
    const bool alpha = bitCount == 32 && std::any_of(image.pixels.begin(), image.pixels.end(),
                                                     [](std::uint32_t p) { return (p >> 24) != 0; });
    if (alpha) return;
    for (std::uint32_t& p : image.pixels) p |= kOpaque;
    const std::uint64_t maskStride = (static_cast<std::uint64_t>(image.width) + 31) / 32 * 4;
    for (int y = 0; y < image.height; ++y) {
        const std::uint64_t row = maskAt + maskStride * static_cast<std::uint64_t>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            if (!b.has(row + x / 8, 1)) continue;
            if (b.u8(row + x / 8) >> (7 - x % 8) & 1) image.set(x, y, 0);
        }
    }
}

// A device-independent bitmap at `at`: header, colour table, then rows from pixelsAt.
// `rows` may be less than the header's height (icons keep their mask below the colours).
std::optional<RgbaImage> decodeDib(const ByteView& b, std::uint64_t at, std::uint64_t pixelsAt, bool icon) {
    if (!b.has(at, 4)) return std::nullopt;
    const std::uint32_t headerSize = b.u32(at);
    std::int64_t width, height;
    unsigned bitCount;
    std::uint32_t compression = 0, colorsUsed = 0;
    if (headerSize == 12) {
        if (!b.has(at, 12)) return std::nullopt;
        width = b.u16(at + 4);
        height = static_cast<std::int16_t>(b.u16(at + 6));
        bitCount = b.u16(at + 10);
    } else {
        if (!b.has(at, 40)) return std::nullopt;
        width = b.i32(at + 4);
        height = b.i32(at + 8);
        bitCount = b.u16(at + 14);
        compression = b.u32(at + 16);
        colorsUsed = b.u32(at + 32);
    }
    if (icon) height /= 2;
    const bool topDown = height < 0;
    if (topDown) height = -height;
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return std::nullopt;
    if (compression != 0 && compression != 3) return std::nullopt;

    const unsigned entrySize = headerSize == 12 ? 3 : 4;
    std::uint64_t tableAt = at + headerSize;
    Mask red = maskOf(0xFF0000), green = maskOf(0xFF00), blue = maskOf(0xFF);
    if (bitCount == 16) {  // 5 bits each unless bit fields say otherwise
        red = maskOf(0x7C00);
        green = maskOf(0x3E0);
        blue = maskOf(0x1F);
    }
    if (compression == 3) {
        const std::uint64_t masksAt = headerSize >= 52 ? at + 40 : at + headerSize;
        if (!b.has(masksAt, 12)) return std::nullopt;
        red = maskOf(b.u32(masksAt));
        green = maskOf(b.u32(masksAt + 4));
        blue = maskOf(b.u32(masksAt + 8));
        if (headerSize == 40) tableAt += 12;
    }
    std::vector<std::uint32_t> palette;
    if (bitCount <= 8) {
        const std::uint32_t count = colorsUsed != 0 && colorsUsed < (1u << bitCount) ? colorsUsed : 1u << bitCount;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t e = tableAt + i * entrySize;
            palette.push_back(b.has(e, 3) ? kOpaque | b.u8(e + 2) << 16 | b.u8(e + 1) << 8 | b.u8(e) : kOpaque);
        }
        if (pixelsAt == 0) pixelsAt = tableAt + static_cast<std::uint64_t>(count) * entrySize;
    } else if (pixelsAt == 0) {
        pixelsAt = tableAt;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return std::nullopt;
    }

    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    if (!b.has(pixelsAt, stride * static_cast<std::uint64_t>(height))) return std::nullopt;
    RgbaImage image(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint64_t row = pixelsAt + stride * static_cast<std::uint64_t>(topDown ? y : image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t p;
            if (bitCount <= 8) {
                const std::uint64_t bit = static_cast<std::uint64_t>(x) * bitCount;
                const unsigned byte = b.u8(row + bit / 8);
                const unsigned index = byte >> (8 - bitCount - bit % 8) & ((1u << bitCount) - 1);
                p = index < palette.size() ? palette[index] : kOpaque;
            } else if (bitCount == 24) {
                const std::uint64_t o = row + 3 * static_cast<std::uint64_t>(x);
                p = kOpaque | b.u8(o + 2) << 16 | b.u8(o + 1) << 8 | b.u8(o);
            } else {
                const std::uint32_t v = bitCount == 16 ? b.u16(row + 2 * static_cast<std::uint64_t>(x))
                                                       : b.u32(row + 4 * static_cast<std::uint64_t>(x));
                p = kOpaque | red.extract(v) << 16 | green.extract(v) << 8 | blue.extract(v);
                if (icon && bitCount == 32) p = (p & 0x00FFFFFFu) | (v & 0xFF000000u);  // alpha, perhaps
            }
            image.set(x, y, p);
        }
    }
    if (icon) applyIconShape(b, pixelsAt + stride * static_cast<std::uint64_t>(height), bitCount, image);
    return image;
}

}  // namespace

std::optional<RgbaImage> decodeBitmapFile(const std::string& bytes) {
    const ByteView b(bytes);
    if (!b.has(0, 14) || b.u16(0) != 0x4D42) return std::nullopt;
    return decodeDib(b, 14, b.u32(10), false);
}

std::optional<std::pair<int, int>> bitmapSize(const std::string& bytes) {
    const ByteView b(bytes);
    if (!b.has(14, 12)) return std::nullopt;
    if (b.u32(14) == 12) return std::make_pair(static_cast<int>(b.u16(18)), static_cast<int>(b.u16(20)));
    const std::int32_t h = b.i32(22);
    return std::make_pair(static_cast<int>(b.i32(18)), static_cast<int>(h < 0 ? -static_cast<std::int64_t>(h) : h));
}

std::optional<std::pair<int, int>> iconSize(const std::string& bytes) {
    const ByteView b(bytes);
    if (!b.has(0, 22) || b.u16(4) == 0) return std::nullopt;
    const int w = b.u8(6) == 0 ? 256 : static_cast<int>(b.u8(6));
    const int h = b.u8(7) == 0 ? 256 : static_cast<int>(b.u8(7));
    return std::make_pair(w, h);
}

std::optional<RgbaImage> decodeIconFile(const std::string& bytes) {
    const ByteView b(bytes);
    if (!b.has(0, 22) || b.u16(4) == 0) return std::nullopt;
    const std::uint32_t offset = b.u32(18);
    if (!b.has(offset, 8) || b.u32(offset) != 40) return std::nullopt;  // PNG-compressed icons are not decoded
    return decodeDib(b, offset, 0, true);
}

}  // namespace reelstart::checker
