#include "checker/preview/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace reelstart::checker {

namespace {

constexpr int kBytesPerPixel = 4;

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

// The Paeth predictor, PNG filter type 4: whichever of left, up and up-left is nearest to
// left + up - up-left.
int paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

// A row filtered in each of the five ways; the one whose bytes, read as signed, add up to the
// least is kept.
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
        long bestSum = residuals(row, 0, [](std::size_t, const unsigned char*) { return 0; });
        const long sums[] = {
            residuals(
                row, 1,
                [](std::size_t i, const unsigned char* r) { return i >= kBytesPerPixel ? r[i - kBytesPerPixel] : 0; }),
            residuals(row, 2, [up](std::size_t i, const unsigned char*) { return up[i]; }),
            residuals(row, 3,
                      [up](std::size_t i, const unsigned char* r) {
                          return ((i >= kBytesPerPixel ? r[i - kBytesPerPixel] : 0) + up[i]) / 2;
                      }),
            residuals(row, 4,
                      [up](std::size_t i, const unsigned char* r) {
                          if (i < kBytesPerPixel) return paeth(0, up[i], 0);
                          return paeth(r[i - kBytesPerPixel], up[i], up[i - kBytesPerPixel]);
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
    long residuals(const std::vector<unsigned char>& row, std::size_t type, Predict predict) {
        unsigned char* out = candidates_[type].data() + 1;
        long sum = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const auto residual = static_cast<unsigned char>(row[i] - predict(i, row.data()));
            out[i] = residual;
            sum += residual < 128 ? residual : 256 - residual;
        }
        return sum;
    }

    std::vector<unsigned char> previous_;
    std::array<std::vector<unsigned char>, 5> candidates_;
};

// The filtered rows, deflated as one zlib stream, row by row.
std::string compressedRows(const RgbaImage& image) {
    const std::size_t rowBytes = kBytesPerPixel * static_cast<std::size_t>(image.width);
    z_stream stream{};
    // Filtered rows are mostly runs of small differences: zlib's run-length strategy finds what
    // there is to find in them at a fraction of the time of a full search (a camera photo's
    // window of 14 megapixels: under a second, within 15 % of the best level's size).
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE);
    std::string out;
    std::array<unsigned char, 1 << 16> buffer{};
    auto feed = [&](const unsigned char* bytes, std::size_t size, int flush) {
        stream.next_in = const_cast<Bytef*>(bytes);
        stream.avail_in = static_cast<uInt>(size);
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
    };
    RowFilter filter(rowBytes);
    std::vector<unsigned char> row(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t p = image.at(x, y);
            unsigned char* pixel = row.data() + kBytesPerPixel * static_cast<std::size_t>(x);
            pixel[0] = static_cast<unsigned char>(p >> 16);
            pixel[1] = static_cast<unsigned char>(p >> 8);
            pixel[2] = static_cast<unsigned char>(p);
            pixel[3] = static_cast<unsigned char>(p >> 24);
        }
        const std::vector<unsigned char>& filtered = filter.filter(row);
        feed(filtered.data(), filtered.size(), Z_NO_FLUSH);
    }
    feed(nullptr, 0, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

}  // namespace

std::string encodePng(const RgbaImage& image) {
    std::string header;
    bigEndian32(header, static_cast<std::uint32_t>(image.width));
    bigEndian32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace

    std::string png("\x89PNG\r\n\x1A\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", compressedRows(image));
    chunk(png, "IEND", "");
    return png;
}

}  // namespace reelstart::checker
