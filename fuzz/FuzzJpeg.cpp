// Any bytes as a JPEG file, through the header check and the decoder. The pixel limit is small so
// that a file that only claims a large picture stays quick. A refusal must be an AppError with a
// "JPEG error #<n>" text; the decoder must refuse whatever the header check refuses, with the same
// text (it may also refuse faults of later scans, which the check does not read); a picture must
// have a size, one pixel per place and nothing in the top byte of a pixel.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "picture/Jpeg.h"
#include "platform/AppError.h"

namespace reelstart::fuzzing {
namespace {

constexpr std::uint64_t kPixelLimit = std::uint64_t{1} << 20;

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

bool isJpegErrorText(const std::string& text) {
    const std::string head = "JPEG error #";
    if (text.compare(0, head.size(), head) != 0 || text.size() == head.size()) return false;
    return text.find_first_not_of("0123456789", head.size()) == std::string::npos;
}

// checkJpegHeader's text, "" when the header passes.
std::string headerVerdict(const std::string& bytes) {
    try {
        checkJpegHeader(bytes);
        return "";
    } catch (const AppError& e) {
        if (!isJpegErrorText(e.what())) fault("header check: not a JPEG error text", e.what());
        return e.what();
    }
}

void checkPicture(const JpegImage& image) {
    if (image.width <= 0 || image.height <= 0) {
        fault("empty picture", std::to_string(image.width) + " x " + std::to_string(image.height));
    }
    const std::uint64_t area = static_cast<std::uint64_t>(image.width) * static_cast<std::uint64_t>(image.height);
    if (area > kPixelLimit) fault("picture beyond the pixel limit", std::to_string(area));
    if (image.pixels.size() != area) {
        fault("pixel count", std::to_string(image.pixels.size()) + " for " + std::to_string(area));
    }
    for (std::uint32_t p : image.pixels) {
        if (p >> 24 != 0) fault("pixel with a top byte", std::to_string(p));
    }
}

void decode(const std::string& bytes) {
    const std::string header = headerVerdict(bytes);
    std::optional<JpegImage> image;
    try {
        image = decodeJpeg(bytes, kPixelLimit);
    } catch (const AppError& e) {
        if (!isJpegErrorText(e.what())) fault("decoder: not a JPEG error text", e.what());
        if (!header.empty() && header != e.what()) {
            fault("decoder and header check differ", header + " / " + e.what());
        }
        return;
    }
    if (!header.empty()) fault("decoder passed what the header check refused", header);
    if (image) checkPicture(*image);
}

}  // namespace
}  // namespace reelstart::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reelstart::fuzzing::decode(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
