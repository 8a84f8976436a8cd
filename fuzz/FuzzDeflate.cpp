// Any bytes through the preview's deflater, handed in as up to four pieces (the first byte says
// where they are cut), and read back by zlib's own inflater: the stream must be one zlib accepts
// and hold exactly the bytes, whatever their runs and however skewed their counts.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "checker/preview/RunLengthDeflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned cuts = data[0];
    const std::uint8_t* bytes = data + 1;
    const std::size_t length = size - 1;
    // Cut points at fractions of the length given by the first byte's bit pairs.
    std::vector<std::size_t> ends;
    for (int piece = 0; piece < 3; ++piece) ends.push_back(length * ((cuts >> (2 * piece)) & 3) / 4);
    ends.push_back(length);
    reelstart::checker::RunLengthDeflate deflate;
    std::size_t at = 0;
    for (const std::size_t end : ends) {
        if (end < at) continue;
        deflate.add(bytes + at, end - at);
        at = end;
    }
    const std::string stream = deflate.finish();

    std::vector<unsigned char> back(length + 1);
    uLongf backSize = static_cast<uLongf>(back.size());
    const int status = uncompress(back.data(), &backSize, reinterpret_cast<const Bytef*>(stream.data()),
                                  static_cast<uLong>(stream.size()));
    if (status != Z_OK) {
        std::fprintf(stderr, "zlib refuses the stream: %d\n", status);
        std::abort();
    }
    if (backSize != length || (length && std::memcmp(back.data(), bytes, length) != 0)) {
        std::fprintf(stderr, "zlib reads back %lu bytes, not the %zu that went in\n",
                     static_cast<unsigned long>(backSize), length);
        std::abort();
    }
    return 0;
}
