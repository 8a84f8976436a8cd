#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "checker/preview/RunLengthDeflate.h"

namespace reelstart::checker::test {
namespace {

using Bytes = std::vector<unsigned char>;

// The stream made of the pieces, handed in one after the other.
std::string deflated(const std::vector<Bytes>& pieces) {
    RunLengthDeflate deflate;
    for (const Bytes& piece : pieces) deflate.add(piece.data(), piece.size());
    return deflate.finish();
}

// What zlib's own inflater makes of a stream; fails the test when zlib refuses it.
Bytes inflated(const std::string& stream, std::size_t expectedSize) {
    Bytes out(expectedSize + 1);
    uLongf size = static_cast<uLongf>(out.size());
    const int status = uncompress(out.data(), &size, reinterpret_cast<const Bytef*>(stream.data()),
                                  static_cast<uLong>(stream.size()));
    EXPECT_EQ(status, Z_OK) << "zlib refuses the stream";
    out.resize(status == Z_OK ? size : 0);
    return out;
}

Bytes repeated(unsigned char b, std::size_t n) { return Bytes(n, b); }

Bytes randomBytes(std::size_t n, unsigned seed, int distinct) {
    std::mt19937 random(seed);
    Bytes bytes(n);
    for (auto& b : bytes) b = static_cast<unsigned char>(random() % static_cast<unsigned>(distinct));
    return bytes;
}

// Bytes 1 to 22, byte k as many times as the k-th Fibonacci number, never more than three alike
// in a row (so that each stays a literal): the best code for such counts is 21 bits deep, past
// the 15 a deflate stream allows.
Bytes fibonacciCounts() {
    std::vector<long> left(23, 0);
    left[1] = left[2] = 1;
    for (int k = 3; k <= 22; ++k) left[k] = left[k - 1] + left[k - 2];
    Bytes bytes;
    int last = -1, inARow = 0;
    for (;;) {
        int pick = -1;
        for (int k = 1; k <= 22; ++k) {
            if (left[k] && !(k == last && inARow == 3) && (pick < 0 || left[k] > left[pick])) pick = k;
        }
        if (pick < 0) break;
        inARow = pick == last ? inARow + 1 : 1;
        last = pick;
        --left[pick];
        bytes.push_back(static_cast<unsigned char>(pick));
    }
    return bytes;
}

Bytes joined(const std::vector<Bytes>& pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

// zlib reads back exactly what went in, whatever the runs, the blocks and the depth of the codes.
TEST(RunLengthDeflate, ZlibReadsBackWhatWentIn) {
    Bytes everyByte;
    for (int i = 0; i < 200000; ++i) everyByte.push_back(static_cast<unsigned char>(i * 7 % 256));
    const struct {
        const char* what;
        std::vector<Bytes> pieces;
    } cases[] = {
        {"nothing", {}},
        {"one byte", {{42}}},
        {"two alike: no run", {{5, 5}}},
        {"three alike: no run", {{5, 5, 5}}},
        {"four alike: a run of three", {{5, 5, 5, 5}}},
        {"the longest run and one more", {repeated(0, 260)}},
        {"runs of every length to 600", {[] {
             Bytes b;
             for (int n = 1; n <= 600; ++n) b.insert(b.end(), static_cast<std::size_t>(n), static_cast<unsigned char>(n));
             return b;
         }()}},
        {"a run going on across pieces", {{9, 9}, {9}, repeated(9, 300), {9, 1}}},
        {"a run of a byte from the piece before", {{1, 2, 3}, repeated(3, 10)}},
        {"empty pieces between", {{1}, {}, {1, 1, 1}, {}}},
        {"a megabyte of zeros", {repeated(0, 1 << 20)}},
        {"every byte value, many blocks", {everyByte}},
        {"random bytes, many blocks", {randomBytes(300000, 1, 256)}},
        {"few values, mostly runs", {randomBytes(300000, 2, 2)}},
        {"counts whose best code is too deep", {fibonacciCounts()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes input = joined(c.pieces);
        EXPECT_TRUE(inflated(deflated(c.pieces), input.size()) == input);
    }
}

// Its streams are no larger than zlib's own with its run-length strategy, give or take a few per
// cent: each block's codes are made for its own symbols.
TEST(RunLengthDeflate, AsSmallAsZlibsRunLengthCoding) {
    Bytes photoLike(600000);
    std::mt19937 random(7);
    std::normal_distribution<double> difference(0, 6);  // a filtered photograph: small differences
    for (auto& b : photoLike) b = static_cast<unsigned char>(static_cast<int>(std::lround(difference(random))) & 0xFF);
    Bytes windowLike;
    for (int row = 0; row < 200; ++row) {
        windowLike.push_back(2);
        for (int x = 0; x < 1200; ++x) windowLike.push_back(row % 40 == 0 && x % 9 == 0 ? 200 : 0);
    }
    for (const Bytes* input : {&photoLike, &windowLike}) {
        z_stream stream{};
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_RLE);
        Bytes zlibOut(deflateBound(&stream, static_cast<uLong>(input->size())));
        stream.next_in = const_cast<Bytef*>(input->data());
        stream.avail_in = static_cast<uInt>(input->size());
        stream.next_out = zlibOut.data();
        stream.avail_out = static_cast<uInt>(zlibOut.size());
        ASSERT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
        const std::size_t zlibSize = stream.total_out;
        deflateEnd(&stream);
        const std::string ours = deflated({*input});
        EXPECT_LE(ours.size(), zlibSize * 105 / 100) << "zlib: " << zlibSize;
    }
}

}  // namespace
}  // namespace reelstart::checker::test
