#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace reelstart::checker {

// A zlib stream (a deflate stream with its header and checksum) made the way zlib's run-length
// strategy makes one: each byte is a literal, or a run of the byte before it repeated (a match at
// distance 1), and each block is Huffman-coded with codes made for its own symbols. A PNG's
// filtered rows hold little else a deeper search would find; coded here in one simple loop, they
// take about a third of the time zlib takes for the same choices.
class RunLengthDeflate {
public:
    RunLengthDeflate();

    // More bytes of the stream. A run may go on from the bytes handed in before.
    void add(const unsigned char* bytes, std::size_t size);

    // The whole stream; nothing may be added after.
    std::string finish();

private:
    void writeBlock(bool last);

    std::string out_;
    std::uint64_t bits_ = 0;  // bits not yet written out, the first in the lowest bit
    int bitCount_ = 0;
    std::vector<std::uint16_t> symbols_;  // the block's literals (0-255) and run lengths (256 + length)
    std::uint32_t adler_;
    int previous_ = -1;  // the last byte added, -1 before the first
};

}  // namespace reelstart::checker
