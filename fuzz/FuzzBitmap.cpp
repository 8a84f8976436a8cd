// Any bytes as a bitmap file and as an icon file, through the program's checks and then, when
// they pass, the checker's bitmap reader. A picture must have a size and one pixel per place,
// and no more pixels than its bytes can hold (a 1-bit image holds 8 a byte): a size that the
// file only claims may cost neither time nor memory. Where the reader gives nothing, the size
// the checker shows a placeholder of is read from the header (it costs nothing to draw).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "checker/preview/DibDecoder.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart::fuzzing {
namespace {

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

void checkImage(const std::optional<checker::RgbaImage>& image, std::size_t size) {
    if (!image) return;
    if (image->width <= 0 || image->height <= 0) {
        fault("empty picture", std::to_string(image->width) + " x " + std::to_string(image->height));
    }
    const std::uint64_t area = static_cast<std::uint64_t>(image->width) * static_cast<std::uint64_t>(image->height);
    if (image->pixels.size() != area) fault("pixel count", std::to_string(image->pixels.size()));
    if (area > 8 * static_cast<std::uint64_t>(size)) {
        fault("more pixels than the bytes hold", std::to_string(area) + " from " + std::to_string(size) + " bytes");
    }
}

bool passes(PictureKind kind, const std::string& bytes) {
    try {
        checkPictureContent(kind, bytes);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

}  // namespace
}  // namespace reelstart::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace reelstart;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (fuzzing::passes(PictureKind::Bitmap, bytes)) {
        const auto image = checker::decodeBitmapFile(bytes);
        fuzzing::checkImage(image, size);
        if (!image) checker::bitmapSize(bytes);
    }
    if (fuzzing::passes(PictureKind::Icon, bytes)) {
        const auto image = checker::decodeIconFile(bytes);
        fuzzing::checkImage(image, size);
        if (!image) checker::iconSize(bytes);
    }
    return 0;
}
