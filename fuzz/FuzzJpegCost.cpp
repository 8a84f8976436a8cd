// Any bytes as a JPEG file, decoded as the program decodes a disc's picture: as large as the
// program allows (kJpegPixelLimit) and as long as the input is. The decode must take time in
// proportion to the picture's pixels plus the file's bytes, whatever the file holds: an input
// whose decode takes longer than kFixedMs plus kMicrosecondsPerUnit for each pixel and byte is a
// finding (some part of the decoder repeats work over something it does not count, such as a
// walk over a run of fill bytes once per row of blocks). fuzz_jpeg checks what the decoder says;
// this target checks only what it costs.
//
// Time is the processor time of the decoding thread, so that other work on a busy machine does
// not count. A large normal picture costs about 0.06 microseconds a pixel here (sanitizers
// included); the bound is over ten times that, and well under what such a repeated walk costs.

#include <time.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "picture/Jpeg.h"
#include "platform/AppError.h"

namespace reelstart::fuzzing {
namespace {

constexpr double kFixedMs = 100;
constexpr double kMicrosecondsPerUnit = 1;

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The pixels a decode of the file may write: the frame's, when the program would decode it.
std::uint64_t claimedPixels(const std::string& bytes) {
    try {
        const JpegFrameSize size = readJpegFrameSize(bytes);
        const std::uint64_t area = static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height);
        return area <= kJpegPixelLimit ? area : 0;
    } catch (const AppError&) {
        return 0;
    }
}

void decode(const std::string& bytes) {
    // One room for every input's pixels, kept from one input to the next as the largest so far.
    static std::vector<std::uint32_t> room;
    const auto destination = [](int width, int height) {
        room.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return room.data();
    };
    const double start = processorMs();
    try {
        decodeJpegInto(bytes, destination);
    } catch (const AppError&) {
        // A refusal costs what it costs too.
    }
    const double ms = processorMs() - start;
    const std::uint64_t units = claimedPixels(bytes) + bytes.size();
    const double most = kFixedMs + kMicrosecondsPerUnit * static_cast<double>(units) / 1000;
    if (ms > most) {
        std::fprintf(stderr, "decode took %.0f ms of processor time for %llu pixels and bytes (at most %.0f ms)\n", ms,
                     static_cast<unsigned long long>(units), most);
        std::abort();
    }
}

}  // namespace
}  // namespace reelstart::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reelstart::fuzzing::decode(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
