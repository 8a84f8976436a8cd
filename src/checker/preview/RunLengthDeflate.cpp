#include "checker/preview/RunLengthDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace reelstart::checker {

namespace {

constexpr std::size_t kBlockSymbols = 1 << 15;  // a block's symbols, as zlib's usual 16 KB to 64 KB
constexpr int kShortestRun = 3;
constexpr int kLongestRun = 258;
constexpr int kEndOfBlock = 256;
constexpr int kLiteralLengthCodes = 286;
constexpr int kCodeLengthCodes = 19;

// The length codes 257 to 285: the shortest length each stands for, and its extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// The order in which a block's header gives the lengths of the code-length code.
constexpr std::array<int, kCodeLengthCodes> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                11, 4,  12, 3, 13, 2, 14, 1, 15};

// Which of the 29 length codes each run length takes.
constexpr std::array<std::uint8_t, kLongestRun + 1> lengthCodes() {
    std::array<std::uint8_t, kLongestRun + 1> codes{};
    int code = 0;
    for (int length = kShortestRun; length <= kLongestRun; ++length) {
        while (code + 1 < static_cast<int>(kLengthBase.size()) && kLengthBase[code + 1] <= length) ++code;
        codes[length] = static_cast<std::uint8_t>(code);
    }
    return codes;
}
constexpr std::array<std::uint8_t, kLongestRun + 1> kLengthCode = lengthCodes();

// Huffman code lengths for the symbols' counts, none longer than `limit` bits; a symbol never used
// gets none. At least two symbols must be used. When the best code is too deep, the counts are
// halved (a used symbol staying used) until it is not: the code evens out towards a balanced tree,
// which fits, since there are never more symbols than `limit` bits can tell apart.
void huffmanLengths(const std::uint32_t* counts, int symbols, int limit, std::uint8_t* lengths) {
    std::vector<std::uint32_t> weight(counts, counts + symbols);
    std::vector<int> order;
    for (int s = 0; s < symbols; ++s) {
        if (weight[s]) order.push_back(s);
    }
    const int used = static_cast<int>(order.size());
    std::fill(lengths, lengths + symbols, std::uint8_t{0});
    std::vector<std::uint32_t> nodeWeight(2 * used);
    std::vector<int> parent(2 * used);
    std::vector<int> depth(2 * used);
    for (;;) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weight[a] < weight[b]; });
        // Nodes 0 .. used-1 are the symbols from the rarest; the joined nodes follow, in the
        // order they are made, which is also the order of their weights.
        for (int i = 0; i < used; ++i) nodeWeight[i] = weight[order[i]];
        int nextLeaf = 0, nextJoined = used, made = used;
        auto takeLightest = [&] {
            if (nextLeaf < used && (nextJoined >= made || nodeWeight[nextLeaf] <= nodeWeight[nextJoined]))
                return nextLeaf++;
            return nextJoined++;
        };
        while (made < 2 * used - 1) {
            const int a = takeLightest();
            const int b = takeLightest();
            nodeWeight[made] = nodeWeight[a] + nodeWeight[b];
            parent[a] = parent[b] = made;
            ++made;
        }
        const int root = made - 1;
        depth[root] = 0;
        int deepest = 0;
        for (int node = root - 1; node >= 0; --node) {
            depth[node] = depth[parent[node]] + 1;
            if (node < used) deepest = std::max(deepest, depth[node]);
        }
        if (deepest <= limit) break;
        for (const int s : order) weight[s] = std::max<std::uint32_t>(1, weight[s] / 2);
    }
    for (int i = 0; i < used; ++i) lengths[order[i]] = static_cast<std::uint8_t>(depth[i]);
}

// The canonical code of each length, bits reversed: the stream is written from the lowest bit up,
// a Huffman code from its highest bit.
void canonicalCodes(const std::uint8_t* lengths, int symbols, std::uint32_t* codes) {
    std::array<int, 16> perLength{};
    for (int s = 0; s < symbols; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;
    std::array<std::uint32_t, 16> next{};
    std::uint32_t code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + static_cast<std::uint32_t>(perLength[bits - 1])) << 1;
        next[bits] = code;
    }
    for (int s = 0; s < symbols; ++s) {
        const int bits = lengths[s];
        std::uint32_t c = bits ? next[bits]++ : 0, reversed = 0;
        for (int i = 0; i < bits; ++i, c >>= 1) reversed = reversed << 1 | (c & 1);
        codes[s] = reversed;
    }
}

// Makes sure at least two symbols are used, as a complete code needs: an unused one is counted once.
void atLeastTwoUsed(std::uint32_t* counts, int symbols) {
    int used = 0;
    for (int s = 0; s < symbols; ++s) used += counts[s] ? 1 : 0;
    for (int s = 0; used < 2 && s < symbols; ++s) {
        if (!counts[s]) {
            counts[s] = 1;
            ++used;
        }
    }
}

// A Huffman code for the symbols' counts, none longer than `limit` bits: each symbol's length and
// its code, ready to write.
template <std::size_t N>
struct HuffmanCode {
    std::array<std::uint8_t, N> lengths{};
    std::array<std::uint32_t, N> codes{};
};

template <std::size_t N>
HuffmanCode<N> codeFor(std::array<std::uint32_t, N> counts, int limit) {
    atLeastTwoUsed(counts.data(), static_cast<int>(N));
    HuffmanCode<N> code;
    huffmanLengths(counts.data(), static_cast<int>(N), limit, code.lengths.data());
    canonicalCodes(code.lengths.data(), static_cast<int>(N), code.codes.data());
    return code;
}

// A code length as a block's header tells it: a symbol of the code-length code, and its extra bits.
struct Told {
    std::uint8_t symbol, extra, extraBits;
};

// The code lengths with their runs told by the repeat symbols 16 (the length before, 3 to 6
// times), 17 (zero, 3 to 10 times) and 18 (zero, 11 to 138 times).
std::vector<Told> told(const std::vector<std::uint8_t>& lengths) {
    std::vector<Told> out;
    for (std::size_t i = 0; i < lengths.size();) {
        const std::uint8_t length = lengths[i];
        std::size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == length) ++run;
        i += run;
        if (length == 0) {
            for (; run >= 11; run -= std::min<std::size_t>(run, 138)) {
                out.push_back({18, static_cast<std::uint8_t>(std::min<std::size_t>(run, 138) - 11), 7});
            }
            if (run >= 3) {
                out.push_back({17, static_cast<std::uint8_t>(run - 3), 3});
                run = 0;
            }
        } else {
            out.push_back({length, 0, 0});
            --run;
            for (; run >= 3; run -= std::min<std::size_t>(run, 6)) {
                out.push_back({16, static_cast<std::uint8_t>(std::min<std::size_t>(run, 6) - 3), 2});
            }
        }
        for (; run > 0; --run) out.push_back({length, 0, 0});
    }
    return out;
}

}  // namespace

RunLengthDeflate::RunLengthDeflate() : adler_(static_cast<std::uint32_t>(adler32(0, nullptr, 0))) {
    out_ = "\x78\x01";  // deflate with a 32 KB window, no preset dictionary, the fastest level
    symbols_.reserve(kBlockSymbols + 1);
}

void RunLengthDeflate::add(const unsigned char* bytes, std::size_t size) {
    if (size == 0) return;  // (zlib's checksum starts again when handed no bytes at all)
    adler_ = static_cast<std::uint32_t>(adler32_z(adler_, bytes, size));
    std::size_t i = 0;
    while (i < size) {
        const unsigned char b = bytes[i];
        if (b == previous_) {
            const std::size_t end = std::min(size, i + kLongestRun);
            std::size_t j = i + 1;
            while (j < end && bytes[j] == b) ++j;
            if (j - i >= kShortestRun) {
                symbols_.push_back(static_cast<std::uint16_t>(kEndOfBlock + (j - i)));
                i = j;
                if (symbols_.size() >= kBlockSymbols) writeBlock(false);
                continue;
            }
        }
        symbols_.push_back(b);
        previous_ = b;
        ++i;
        if (symbols_.size() >= kBlockSymbols) writeBlock(false);
    }
}

std::string RunLengthDeflate::finish() {
    writeBlock(true);
    if (bitCount_ > 0) {
        for (; bitCount_ > 0; bitCount_ -= 8, bits_ >>= 8) out_ += static_cast<char>(bits_ & 0xFF);
        bitCount_ = 0;
    }
    for (int shift = 24; shift >= 0; shift -= 8) out_ += static_cast<char>(adler_ >> shift & 0xFF);
    return std::move(out_);
}

void RunLengthDeflate::writeBlock(bool last) {
    auto put = [this](std::uint64_t value, int count) {
        bits_ |= value << bitCount_;
        bitCount_ += count;
        if (bitCount_ >= 32) {
            const char word[4] = {static_cast<char>(bits_), static_cast<char>(bits_ >> 8),
                                  static_cast<char>(bits_ >> 16), static_cast<char>(bits_ >> 24)};
            out_.append(word, 4);
            bits_ >>= 32;
            bitCount_ -= 32;
        }
    };

    // The literal/length code, for what the block holds and its end.
    std::array<std::uint32_t, kLiteralLengthCodes> counts{};
    for (const std::uint16_t s : symbols_) {
        ++counts[s < kEndOfBlock ? s : kEndOfBlock + 1 + kLengthCode[s - kEndOfBlock]];
    }
    counts[kEndOfBlock] = 1;
    const HuffmanCode<kLiteralLengthCodes> code = codeFor(counts, 15);
    const auto& lengths = code.lengths;
    const auto& codes = code.codes;
    int literalLengthCount = kLiteralLengthCodes;
    while (literalLengthCount > 257 && lengths[literalLengthCount - 1] == 0) --literalLengthCount;

    // The distance code: every run is at distance 1, distance code 0. It is given a partner of the
    // same length so that the code is complete; the partner is never used.
    constexpr int kDistanceCount = 2;
    constexpr std::uint32_t kDistanceOne = 0;  // code 0 of two one-bit codes

    // The code lengths of both codes in one sequence, and the code that tells them.
    std::vector<std::uint8_t> all(lengths.begin(), lengths.begin() + literalLengthCount);
    all.insert(all.end(), kDistanceCount, 1);
    const std::vector<Told> header = told(all);
    std::array<std::uint32_t, kCodeLengthCodes> toldCounts{};
    for (const Told& t : header) ++toldCounts[t.symbol];
    const HuffmanCode<kCodeLengthCodes> toldCode = codeFor(toldCounts, 7);
    int toldLengthCount = kCodeLengthCodes;
    while (toldLengthCount > 4 && toldCode.lengths[kCodeLengthOrder[toldLengthCount - 1]] == 0) --toldLengthCount;

    // The block's header: last or not, Huffman codes of its own, and the codes.
    put(last ? 1 : 0, 1);
    put(2, 2);
    put(static_cast<std::uint64_t>(literalLengthCount - 257), 5);
    put(kDistanceCount - 1, 5);
    put(static_cast<std::uint64_t>(toldLengthCount - 4), 4);
    for (int i = 0; i < toldLengthCount; ++i) put(toldCode.lengths[kCodeLengthOrder[i]], 3);
    for (const Told& t : header) {
        put(toldCode.codes[t.symbol], toldCode.lengths[t.symbol]);
        if (t.extraBits) put(t.extra, t.extraBits);
    }

    // The symbols; a run's length code, its extra bits and its distance are put at once.
    std::array<std::uint32_t, kLongestRun + 1> runBits{};
    std::array<std::uint8_t, kLongestRun + 1> runBitCount{};
    for (int length = kShortestRun; length <= kLongestRun; ++length) {
        const int k = kLengthCode[length];
        const int symbol = kEndOfBlock + 1 + k;
        if (!lengths[symbol]) continue;
        const int extraBits = kLengthExtraBits[k];
        runBits[length] = codes[symbol] | static_cast<std::uint32_t>(length - kLengthBase[k]) << lengths[symbol] |
                          kDistanceOne << (lengths[symbol] + extraBits);
        runBitCount[length] = static_cast<std::uint8_t>(lengths[symbol] + extraBits + 1);
    }
    for (const std::uint16_t s : symbols_) {
        if (s < kEndOfBlock) {
            put(codes[s], lengths[s]);
        } else {
            put(runBits[s - kEndOfBlock], runBitCount[s - kEndOfBlock]);
        }
    }
    put(codes[kEndOfBlock], lengths[kEndOfBlock]);
    symbols_.clear();
}

}  // namespace reelstart::checker
