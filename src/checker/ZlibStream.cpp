#include "checker/ZlibStream.h"

#include <array>

namespace reelstart::checker {

namespace {

constexpr std::size_t kMaxDistance = 32768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;

const std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const std::uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                                         193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out least significant first; Huffman codes are written from their top bit.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}
    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) put(value >> i & 1);
    }
    void code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) put(code >> i & 1);
    }
    void flush() {
        if (used_ > 0) out_ += static_cast<char>(current_);
        current_ = 0;
        used_ = 0;
    }

private:
    void put(std::uint32_t bit) {
        current_ |= bit << used_;
        if (++used_ == 8) flush();
    }
    std::string& out_;
    std::uint32_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void literalOrLength(BitWriter& w, unsigned symbol) {
    if (symbol < 144) w.code(0x30 + symbol, 8);
    else if (symbol < 256) w.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) w.code(symbol - 256, 7);
    else w.code(0xC0 + symbol - 280, 8);
}

void match(BitWriter& w, std::size_t length, std::size_t distance) {
    int l = 28;
    while (kLengthBase[l] > length) --l;
    literalOrLength(w, 257 + l);
    w.bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance) --d;
    w.code(static_cast<std::uint32_t>(d), 5);
    w.bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

std::size_t matchLength(const std::string& data, std::size_t at, std::size_t distance) {
    if (distance == 0 || distance > at || distance > kMaxDistance) return 0;
    std::size_t n = 0;
    while (n < kMaxMatch && at + n < data.size() && data[at + n] == data[at + n - distance]) ++n;
    return n;
}

void bigEndian32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift & 0xFF);
}

}  // namespace

std::uint32_t crc32(const std::string& bytes, std::uint32_t crc) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (char ch : bytes) {
        a = (a + static_cast<unsigned char>(ch)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

std::string zlibCompress(const std::string& data, std::size_t distanceA, std::size_t distanceB) {
    std::string out("\x78\x01", 2);  // deflate, 32 KiB window, no dictionary, fastest
    BitWriter w(out);
    w.bits(1, 1);  // the final block
    w.bits(1, 2);  // fixed Huffman codes
    for (std::size_t at = 0; at < data.size();) {
        std::size_t distance = distanceA;
        std::size_t length = matchLength(data, at, distanceA);
        const std::size_t other = matchLength(data, at, distanceB);
        if (other > length) {
            length = other;
            distance = distanceB;
        }
        if (length >= kMinMatch) {
            match(w, length, distance);
            at += length;
        } else {
            literalOrLength(w, static_cast<unsigned char>(data[at]));
            ++at;
        }
    }
    literalOrLength(w, 256);
    w.flush();
    bigEndian32(out, adler32(data));
    return out;
}

}  // namespace reelstart::checker
