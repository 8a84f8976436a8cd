// The native build: the software canvas, with JPEG files decoded by the program's own decoder and
// text drawn by FreeType in the font found when the checker was built.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CheckerMain.h"
#include "FreeTypeText.h"
#include "checker/preview/SoftPreview.h"
#include "picture/Jpeg.h"

namespace {

using reelstart::checker::RgbaImage;

// As the program decodes it, straight into the picture's opaque pixels: its errors for damaged
// files pass through unchanged.
std::optional<RgbaImage> decodeJpeg(const std::string& bytes) {
    RgbaImage image;
    const auto intoImage = [&image](int width, int height) {
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return image.pixels.data();
    };
    if (!reelstart::decodeJpegInto(bytes, intoImage, reelstart::kJpegPixelLimit, reelstart::checker::kOpaque)) {
        return std::nullopt;
    }
    return image;
}

}  // namespace

// File names here are bytes, passed on as they are.
std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform() {
    auto text = std::make_unique<reelstart::checker::FreeTypeText>(REELSTART_PREVIEW_FONT);
    const std::string font = text->familyName() + " (FreeType)";
    return std::make_unique<reelstart::checker::SoftPlatform>(decodeJpeg, "JPEG decoded as the program decodes it",
                                                              std::move(text), font);
}
