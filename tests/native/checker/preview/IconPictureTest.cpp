#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "checker/preview/DibDecoder.h"
#include "shared/PictureBytes.h"

namespace reelstart::checker::test {
namespace {

using picturebytes::le16;
using picturebytes::le32;

// A 4 x 4 icon of one image, `bitCount` 32 or 24: pixels top row first as 0xAARRGGBB (the alpha
// byte is dropped at 24 bits), and the AND mask as four rows of four bits, top row first (bit 3
// is the left pixel; set means transparent).
std::string icon(int bitCount, const std::vector<std::uint32_t>& pixels, const std::vector<int>& maskRows) {
    const int size = 4;
    const int stride = (size * bitCount / 8 + 3) / 4 * 4;
    std::string colours;
    for (int y = size - 1; y >= 0; --y) {  // bottom-up
        std::string row;
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = pixels[y * size + x];
            for (int byte = 0; byte < bitCount / 8; ++byte) row += static_cast<char>(p >> (8 * byte) & 0xFF);
        }
        colours += row + std::string(stride - row.size(), '\0');
    }
    std::string mask;
    for (int y = size - 1; y >= 0; --y) mask += static_cast<char>(maskRows[y] << 4) + std::string(3, '\0');
    const std::string image = le32(40) + le32(size) + le32(2 * size) + le16(1) + le16(bitCount) + le32(0) +
                              le32(static_cast<std::uint32_t>(colours.size() + mask.size())) + le32(0) + le32(0) +
                              le32(0) + le32(0) + colours + mask;
    const std::string entry = std::string(1, static_cast<char>(size)) + static_cast<char>(size) + std::string(2, '\0') +
                              le16(1) + le16(bitCount) + le32(static_cast<std::uint32_t>(image.size())) + le32(6 + 16);
    return le16(0) + le16(1) + le16(1) + entry + image;
}

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

// A round shape: opaque red inside, half-transparent edge, nothing in the corners.
const std::vector<std::uint32_t> kRoundAlpha = {
    0x00000000, 0x80000000 | kRed, 0x80000000 | kRed, 0x00000000,  //
    0x80000000 | kRed, 0xFF000000 | kRed, 0xFF000000 | kRed, 0x80000000 | kRed,
    0x80000000 | kRed, 0xFF000000 | kRed, 0xFF000000 | kRed, 0x80000000 | kRed,
    0x00000000, 0x80000000 | kRed, 0x80000000 | kRed, 0x00000000};

// Windows draws a 32-bit icon with any non-zero alpha by its alpha alone, whatever its mask says;
// any other icon by its mask, opaque elsewhere.
TEST(IconPicture, AlphaWhenThe32BitImageHasAnyOtherwiseTheMask) {
    std::vector<std::uint32_t> noAlpha(16, kBlue);
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::uint32_t> expected;  // top row first
    } cases[] = {
        {"32-bit, shape in the alpha only, empty mask", icon(32, kRoundAlpha, {0, 0, 0, 0}), kRoundAlpha},
        {"32-bit, alpha with a mask over part of the shape", icon(32, kRoundAlpha, {0b1111, 0b1001, 0b1001, 0b1111}),
         kRoundAlpha},
        {"32-bit, no alpha anywhere: the mask",
         icon(32, noAlpha, {0b1001, 0b0000, 0b0000, 0b1001}),
         {0, 0xFF000000 | kBlue, 0xFF000000 | kBlue, 0,                                                  //
          0xFF000000 | kBlue, 0xFF000000 | kBlue, 0xFF000000 | kBlue, 0xFF000000 | kBlue,                //
          0xFF000000 | kBlue, 0xFF000000 | kBlue, 0xFF000000 | kBlue, 0xFF000000 | kBlue,                //
          0, 0xFF000000 | kBlue, 0xFF000000 | kBlue, 0}},
        {"24-bit: the mask",
         icon(24, kRoundAlpha, {0b1000, 0b0000, 0b0000, 0b0001}),
         {0, 0xFF000000 | kRed, 0xFF000000 | kRed, 0xFF000000,                                           //
          0xFF000000 | kRed, 0xFF000000 | kRed, 0xFF000000 | kRed, 0xFF000000 | kRed,                    //
          0xFF000000 | kRed, 0xFF000000 | kRed, 0xFF000000 | kRed, 0xFF000000 | kRed,                    //
          0xFF000000, 0xFF000000 | kRed, 0xFF000000 | kRed, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RgbaImage> image = decodeIconFile(c.bytes);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 4);
        ASSERT_EQ(image->height, 4);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(image->pixels[i], c.expected[i]) << "pixel " << i % 4 << ", " << i / 4;
    }
}

}  // namespace
}  // namespace reelstart::checker::test
