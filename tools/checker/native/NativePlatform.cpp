// The native build: the software canvas, with JPEG files decoded by the program's own decoder.
#include <memory>
#include <optional>
#include <string>

#include "CheckerMain.h"
#include "checker/SoftPreview.h"
#include "picture/Jpeg.h"

namespace {

using reelstart::checker::RgbaImage;

// As the program decodes it: its errors for damaged files pass through unchanged.
std::optional<RgbaImage> decodeJpeg(const std::string& bytes) {
    const std::optional<reelstart::JpegImage> decoded = reelstart::decodeJpeg(bytes);
    if (!decoded) return std::nullopt;
    RgbaImage image(decoded->width, decoded->height);
    for (int y = 0; y < decoded->height; ++y) {
        for (int x = 0; x < decoded->width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * decoded->width + x;
            image.set(x, y, reelstart::checker::kOpaque | decoded->pixels[at]);
        }
    }
    return image;
}

}  // namespace

std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform() {
    return std::make_unique<reelstart::checker::SoftPlatform>(decodeJpeg, "JPEG decoded as the program decodes it");
}
