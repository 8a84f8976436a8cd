#include "checker/preview/PngWriter.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "checker/preview/RunLengthDeflate.h"

namespace reelstart::checker {

namespace {

void bigEndian32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

// Length, type, data, and the CRC of type and data.
void chunk(std::string& out, const char* type, const std::string& data) {
    bigEndian32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typed = out.size();
    out.append(type, 4);
    out += data;
    const auto* bytes = reinterpret_cast<const Bytef*>(out.data() + typed);
    bigEndian32(out, static_cast<std::uint32_t>(crc32(0, bytes, static_cast<uInt>(4 + data.size()))));
}

// How the file holds the pixels. A picture with no partly transparent pixel is written as RGB, a
// quarter less to filter and deflate than RGBA; if some of its pixels are transparent, they all
// take one colour that no opaque pixel has (black when it can), and the file names that colour
// transparent. A transparent pixel's own colour is not kept: nothing shows it.
struct Layout {
    bool alpha = false;                              // RGBA; otherwise RGB
    std::optional<std::uint32_t> transparentColour;  // 0xRRGGBB, for RGB with transparent pixels
};

// The first colour that no opaque pixel of the image has, if there is one.
std::optional<std::uint32_t> unusedColour(const RgbaImage& image) {
    std::vector<std::uint64_t> used(std::size_t{1} << 24 >> 6, 0);
    for (const std::uint32_t p : image.pixels) {
        if (p >> 24) used[(p & 0xFFFFFF) >> 6] |= std::uint64_t{1} << (p & 63);
    }
    for (std::uint32_t colour = 0; colour < 1u << 24; colour += 64) {
        const std::uint64_t word = used[colour >> 6];
        if (word == ~std::uint64_t{0}) continue;
        while (word >> (colour & 63) & 1) ++colour;
        return colour;
    }
    return std::nullopt;  // every colour is taken, which only a picture of over 16 million pixels can do
}

Layout layoutOf(const RgbaImage& image) {
    // One pass of arithmetic alone, which the compiler runs on several pixels at a time: a partly
    // transparent alpha makes its product with its complement non-zero.
    std::uint32_t partly = 0, leastAlpha = 0xFF, black = 0;
    for (const std::uint32_t p : image.pixels) {
        const std::uint32_t a = p >> 24;
        partly |= a * (0xFF - a);
        leastAlpha = std::min(leastAlpha, a);
        black |= static_cast<std::uint32_t>(p == kOpaque);
    }
    if (partly) return Layout{true, std::nullopt};
    if (leastAlpha != 0) return Layout{};
    const auto colour = black ? unusedColour(image) : std::optional<std::uint32_t>(0);
    return colour ? Layout{false, colour} : Layout{true, std::nullopt};
}

// The Paeth predictor, PNG filter type 4: whichever of left, up and up-left is nearest to
// left + up - up-left.
int paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// A row of Bpp bytes a pixel filtered in each of the five ways; the one whose bytes, read as
// signed, add up to the least is kept.
template <std::size_t Bpp>
class RowFilter {
public:
    explicit RowFilter(std::size_t rowBytes) : previous_(rowBytes, 0) {
        for (auto& candidate : candidates_) candidate.resize(1 + rowBytes);
        for (std::size_t f = 0; f < candidates_.size(); ++f) candidates_[f][0] = static_cast<unsigned char>(f);
    }

    // The filter-type byte and the filtered row; the row becomes the previous one.
    const std::vector<unsigned char>& filter(const std::vector<unsigned char>& row) {
        const unsigned char* up = previous_.data();
        std::size_t best = 0;
        std::uint32_t bestSum = residuals(row, 0, [](std::size_t, const unsigned char*) { return 0; });
        const std::uint32_t sums[] = {
            residuals(row, 1, [](std::size_t i, const unsigned char* r) { return i >= Bpp ? r[i - Bpp] : 0; }),
            residuals(row, 2, [up](std::size_t i, const unsigned char*) { return up[i]; }),
            residuals(
                row, 3,
                [up](std::size_t i, const unsigned char* r) { return ((i >= Bpp ? r[i - Bpp] : 0) + up[i]) / 2; }),
            residuals(row, 4,
                      [up](std::size_t i, const unsigned char* r) {
                          if (i < Bpp) return paeth(0, up[i], 0);
                          return paeth(r[i - Bpp], up[i], up[i - Bpp]);
                      }),
        };
        for (std::size_t f = 1; f < candidates_.size(); ++f) {
            if (sums[f - 1] < bestSum) {
                bestSum = sums[f - 1];
                best = f;
            }
        }
        previous_ = row;
        return candidates_[best];
    }

private:
    // Writes the row less its prediction as candidate `type`; the sum of the differences' sizes.
    template <class Predict>
    std::uint32_t residuals(const std::vector<unsigned char>& row, std::size_t type, Predict predict) {
        unsigned char* out = candidates_[type].data() + 1;
        std::uint32_t sum = 0;  // at most 128 a byte: a row of 33 million bytes would overflow it
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto residual = static_cast<unsigned char>(row[i] - predict(i, row.data()));
            out[i] = residual;
            sum += static_cast<std::uint32_t>(std::abs(static_cast<signed char>(residual)));
        }
        return sum;
    }

    std::vector<unsigned char> previous_;
    std::array<std::vector<unsigned char>, 5> candidates_;
};

// The filtered rows, deflated as one zlib stream, row by row.
template <std::size_t Bpp>
std::string compressedRows(const RgbaImage& image, std::uint32_t transparentColour) {
    const std::size_t rowBytes = Bpp * static_cast<std::size_t>(image.width);
    RunLengthDeflate deflate;
    RowFilter<Bpp> filter(rowBytes);
    std::vector<unsigned char> row(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* pixels = image.pixels.data() + static_cast<std::size_t>(y) * image.width;
        for (std::size_t x = 0; x < static_cast<std::size_t>(image.width); ++x) {
            std::uint32_t p = pixels[x];
            if (Bpp == 3 && p >> 24 == 0) p = transparentColour;
            // Red, green, blue and alpha stored at once; in RGB the next pixel's red overwrites
            // the alpha, and the row's last pixel leaves it out.
            const unsigned char rgba[4] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                           static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)};
            std::memcpy(row.data() + Bpp * x, rgba, Bpp == 4 || x + 1 < static_cast<std::size_t>(image.width) ? 4 : 3);
        }
        const std::vector<unsigned char>& filtered = filter.filter(row);
        deflate.add(filtered.data(), filtered.size());
    }
    return deflate.finish();
}

}  // namespace

std::string encodePng(const RgbaImage& image) {
    const Layout layout = layoutOf(image);
    std::string header;
    bigEndian32(header, static_cast<std::uint32_t>(image.width));
    bigEndian32(header, static_cast<std::uint32_t>(image.height));
    header += '\x08';                          // 8 bits a sample
    header += layout.alpha ? '\x06' : '\x02';  // RGBA or RGB
    header += std::string(3, '\0');            // deflate, adaptive filters, no interlace

    std::string png("\x89PNG\r\n\x1A\n", 8);
    chunk(png, "IHDR", header);
    if (layout.transparentColour) {
        // Each sample of the transparent colour as two bytes, high byte first.
        const std::uint32_t c = *layout.transparentColour;
        chunk(png, "tRNS",
              std::string{'\0', static_cast<char>(c >> 16 & 0xFF), '\0', static_cast<char>(c >> 8 & 0xFF), '\0',
                          static_cast<char>(c & 0xFF)});
    }
    chunk(png, "IDAT",
          layout.alpha ? compressedRows<4>(image, 0) : compressedRows<3>(image, layout.transparentColour.value_or(0)));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace reelstart::checker
