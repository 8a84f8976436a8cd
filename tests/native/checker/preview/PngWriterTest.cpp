#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include <png.h>
#include <zlib.h>

#include "checker/preview/PngWriter.h"

namespace reelstart::checker::test {
namespace {

std::uint32_t bigEndian(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

struct Chunk {
    std::string type;
    std::string data;
};

// Splits a PNG file into its chunks, checking the signature, lengths and every CRC.
std::vector<Chunk> chunksOf(const std::string& png) {
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1A\n", 8));
    std::vector<Chunk> chunks;
    for (std::size_t at = 8; at < png.size();) {
        if (png.size() - at < 12) {
            ADD_FAILURE() << "truncated chunk at " << at;
            break;
        }
        const std::uint32_t length = bigEndian(png, at);
        const std::string typed = png.substr(at + 4, 4 + length);
        EXPECT_EQ(bigEndian(png, at + 8 + length),
                  ::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())))
            << typed.substr(0, 4);
        chunks.push_back(Chunk{typed.substr(0, 4), typed.substr(4)});
        at += 12 + length;
    }
    return chunks;
}

RgbaImage pattern(int w, int h) {
    RgbaImage image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // flat areas, stripes repeated row after row, and noise
            std::uint32_t p = x < w / 3 ? 0xFF102030u : x < 2 * w / 3 ? (x % 7 < 3 ? 0xFFFFFFFFu : 0x80FF0000u)
                                                                       : 0xFF000000u | ((x * 2654435761u + y * 40503u) >> 8);
            image.set(x, y, p);
        }
    }
    return image;
}

// The pixels as libpng reads the file, 0xAARRGGBB; empty when it refuses the file.
std::vector<std::uint32_t> readWithLibpng(const std::string& png, int& width, int& height) {
    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&read, png.data(), png.size())) return {};
    read.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(read));
    if (!png_image_finish_read(&read, nullptr, bytes.data(), 0, nullptr)) return {};
    width = static_cast<int>(read.width);
    height = static_cast<int>(read.height);
    std::vector<std::uint32_t> pixels;
    for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
        pixels.push_back(static_cast<std::uint32_t>(bytes[i + 3]) << 24 | bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2]);
    }
    return pixels;
}

// The file read by libpng gives the image back, pixel for pixel; a transparent pixel's colour,
// which nothing shows, need not come back.
void expectReadsBack(const std::string& png, const RgbaImage& image) {
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = readWithLibpng(png, width, height);
    ASSERT_EQ(width, image.width);
    ASSERT_EQ(height, image.height);
    ASSERT_EQ(pixels.size(), image.pixels.size());
    int differ = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const bool transparent = image.pixels[i] >> 24 == 0;
        differ += (transparent ? pixels[i] >> 24 != 0 : pixels[i] != image.pixels[i]) ? 1 : 0;
    }
    EXPECT_EQ(differ, 0) << "pixels that differ after reading back";
}

// The encoder's output read back: chunks, header fields and checksums, and the pixels as libpng
// reads them, whatever filters the rows got.
TEST(Png, RoundTrip) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{1, 1}, Size{345, 18}, Size{97, 61}, Size{9000, 2}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const RgbaImage image = pattern(s.w, s.h);
        const std::string png = encodePng(image);
        const auto chunks = chunksOf(png);
        ASSERT_EQ(chunks.size(), 3u);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(bigEndian(chunks[0].data, 0), static_cast<std::uint32_t>(s.w));
        EXPECT_EQ(bigEndian(chunks[0].data, 4), static_cast<std::uint32_t>(s.h));
        // RGBA for the partly transparent stripes; the single pixel is opaque noise, RGB.
        EXPECT_EQ(chunks[0].data.substr(8), std::string(s.w > 1 ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5));
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        expectReadsBack(png, image);
    }
}

// A picture whose pixels are each opaque or transparent is written as RGB, a quarter less to
// deflate; its transparent pixels take one colour that no opaque pixel has, named transparent in
// a tRNS chunk. Only partly transparent pixels need RGBA.
TEST(Png, RgbUnlessSomePixelIsPartlyTransparent) {
    const auto image = [](std::uint32_t corner, std::uint32_t rest) {
        RgbaImage im(40, 30, rest);
        for (int x = 0; x < 5; ++x) im.set(x, 0, corner);
        return im;
    };
    // Black and the 64 colours after it taken by opaque pixels too: the next colour is free.
    RgbaImage blackAndMore = image(0, kOpaque);
    for (int c = 1; c <= 64; ++c) blackAndMore.set(c % 40, 5 + c / 40, kOpaque | static_cast<std::uint32_t>(c));
    const struct {
        const char* what;
        RgbaImage image;
        char colourType;
        std::string transparent;  // the tRNS chunk's data, empty for none
    } cases[] = {
        {"opaque", image(kOpaque | 0x102030, kOpaque | 0xFFFFFF), 2, ""},
        {"transparent corners, no black", image(0, kOpaque | 0x102030), 2, std::string(6, '\0')},
        {"transparent pixels of another colour", image(0x00ABCDEF, kOpaque | 0x102030), 2, std::string(6, '\0')},
        {"transparent corners, black and the next 64 colours", blackAndMore, 2, std::string("\0\0\0\0\0\x41", 6)},
        {"a partly transparent pixel", image(0x80102030, kOpaque), 6, ""},
        {"a partly transparent pixel beside transparent ones", [&] {
             RgbaImage im = image(0, kOpaque);
             im.set(9, 9, 0xFE000000);
             return im;
         }(), 6, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string png = encodePng(c.image);
        const auto chunks = chunksOf(png);
        ASSERT_EQ(chunks.size(), c.transparent.empty() ? 3u : 4u);
        EXPECT_EQ(chunks[0].data[9], c.colourType);
        if (!c.transparent.empty()) {
            EXPECT_EQ(chunks[1].type, "tRNS");
            EXPECT_EQ(chunks[1].data, c.transparent);
        }
        expectReadsBack(png, c.image);
    }
}

// A photograph compresses: its rows are filtered before they are deflated. A smooth gradient with
// noise, like a sky in a camera photo, takes less than half of its raw size (about two fifths;
// unfiltered, deflating leaves it at about two thirds).
TEST(Png, PhotographsShrink) {
    RgbaImage image(800, 600);
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> noise(-4, 3);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto channel = [&](int base) { return static_cast<std::uint32_t>(std::clamp(base + noise(random), 0, 255)); };
            image.set(x, y, kOpaque | channel(40 + y * 150 / 600) << 16 | channel(90 + x * 120 / 800) << 8 | channel(200 - y / 5));
        }
    }
    const std::string png = encodePng(image);
    EXPECT_LT(png.size(), image.pixels.size() * 4 / 2);
    expectReadsBack(png, image);
}

// Flat colours and repeated rows, what a window mostly is, take little room: under a hundredth of
// their raw size (about a two-hundredth; with each row predicted as if the one above were blank,
// about a twentieth), and read back as they were.
TEST(Png, FlatPicturesShrink) {
    RgbaImage image(345, 118, kOpaque | 0x123456);
    for (int y = 40; y < 80; ++y) {
        for (int x = 0; x < 345; ++x) image.set(x, y, x % 5 == 0 ? kOpaque : kOpaque | 0xFFFFFF);
    }
    const std::string png = encodePng(image);
    EXPECT_LT(png.size(), 345u * 118u * 4u / 100u);
    expectReadsBack(png, image);
}

}  // namespace
}  // namespace reelstart::checker::test
