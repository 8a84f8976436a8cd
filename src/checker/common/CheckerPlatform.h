#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/common/RgbaImage.h"
#include "checker/common/SharedPicture.h"
#include "picture/Jpeg.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

namespace reelstart {
class MainWindow;
}

namespace reelstart::checker {

// A window sized by a picture that only claims its size would take the memory and time of all
// those pixels: beyond the largest picture the program decodes, neither checker draws it. Why not,
// or nothing when it can be drawn.
inline std::optional<std::string> previewTooLarge(int width, int height) {
    const std::uint64_t area =
        static_cast<std::uint64_t>(std::max(width, 0)) * static_cast<std::uint64_t>(std::max(height, 0));
    if (area <= kJpegPixelLimit) return std::nullopt;
    return "the window, " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, is too large to draw (at most " + std::to_string(kJpegPixelLimit) + " pixels)";
}

// What differs between the checker's builds: how text is measured, how pictures are decoded and
// how the window is drawn into a preview. The Windows build uses the program's own GDI code; the
// native build a software canvas.
class CheckerPlatform {
public:
    virtual ~CheckerPlatform() = default;
    // How the program measures its texts, read in the code page Configuration.ini was saved in.
    virtual TextMeasure& measure(int codePage) = 0;
    // A loader for names as the program writes them, read from the disc.
    virtual std::unique_ptr<PictureLoader> pictureLoader(DiscFiles& disc) = 0;
    // Draws the window as the program does, clipped by its rounded outline, into a PNG file, its
    // texts read in the code page given. Empty on success, else what went wrong.
    virtual std::string writePreview(MainWindow& window, const std::string& pngPath, int codePage) = 0;
    // How the preview draws text and pictures, for the report.
    virtual std::string previewNote() const = 0;
    // A picture decoded once, handed to one more window; it must draw as the picture itself does.
    virtual std::unique_ptr<Picture> share(std::shared_ptr<const Picture> picture) {
        return std::make_unique<SharedPicture>(std::move(picture));
    }
    // Draws an area of a picture (in the picture's own coordinates) into an image as the window
    // shows it, over the window's colour (0xRRGGBB), which shows where the picture draws nothing (a
    // metafile); false when this build cannot tell (a placeholder). The image takes the area's size,
    // in the memory it has where that is enough.
    virtual bool pixels(const Picture& picture, const Rect& area, std::uint32_t background, RgbaImage& into) = 0;
};

}  // namespace reelstart::checker
