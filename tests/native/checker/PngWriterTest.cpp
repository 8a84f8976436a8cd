#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "checker/PngWriter.h"
#include "checker/ZlibStream.h"

#ifdef CHECKER_TEST_ZLIB
#include <zlib.h>
#endif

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
        EXPECT_EQ(bigEndian(png, at + 8 + length), crc32(typed)) << typed.substr(0, 4);
#ifdef CHECKER_TEST_ZLIB
        EXPECT_EQ(bigEndian(png, at + 8 + length),
                  ::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
#endif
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

TEST(Png, KnownChecksums) {
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    EXPECT_EQ(adler32("Wikipedia"), 0x11E60398u);
}

// The encoder's output read back: header fields, checksums, and the pixels after inflating.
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
        EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");

        std::string raw;
        for (int y = 0; y < s.h; ++y) {
            raw += '\0';
            for (int x = 0; x < s.w; ++x) {
                const std::uint32_t p = image.at(x, y);
                raw += {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p), static_cast<char>(p >> 24)};
            }
        }
        EXPECT_EQ(bigEndian(chunks[1].data, chunks[1].data.size() - 4), adler32(raw));
#ifdef CHECKER_TEST_ZLIB
        std::string inflated(raw.size() + 16, '\0');
        uLongf length = inflated.size();
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(&inflated[0]), &length,
                             reinterpret_cast<const Bytef*>(chunks[1].data.data()), chunks[1].data.size()),
                  Z_OK);
        inflated.resize(length);
        EXPECT_TRUE(inflated == raw) << "the pixels differ after inflating";
#else
        GTEST_SKIP() << "zlib not found: the pixels are not inflated back";
#endif
    }
}

// Flat colours and repeated rows, what a window mostly is, take little room.
TEST(Png, FlatPicturesShrink) {
    RgbaImage image(345, 118, kOpaque | 0x123456);
    for (int y = 40; y < 80; ++y) {
        for (int x = 0; x < 345; ++x) image.set(x, y, x % 5 == 0 ? kOpaque : kOpaque | 0xFFFFFF);
    }
    const std::string png = encodePng(image);
    EXPECT_LT(png.size(), 345u * 118u * 4u / 20u);
}

}  // namespace
}  // namespace reelstart::checker::test
