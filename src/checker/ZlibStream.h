#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace reelstart::checker {

std::uint32_t crc32(const std::string& bytes, std::uint32_t crc = 0);
std::uint32_t adler32(const std::string& bytes);

// A zlib stream (RFC 1950) holding one deflate block with the fixed Huffman codes (RFC 1951).
// Repeats are looked for at the distances given (for pictures: one pixel back and one row back),
// which is where flat colours and stacked rows repeat; nothing else is searched.
std::string zlibCompress(const std::string& data, std::size_t distanceA, std::size_t distanceB);

}  // namespace reelstart::checker
