#pragma once

#include <memory>
#include <optional>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/common/RgbaImage.h"
#include "checker/common/SharedPicture.h"
#include "platform/Canvas.h"
#include "platform/Services.h"

namespace reelstart {
class MainWindow;
}

namespace reelstart::checker {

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
    virtual std::string writePreview(MainWindow& form, const std::string& pngPath, int codePage) = 0;
    // How the preview draws text and pictures, for the report.
    virtual std::string previewNote() const = 0;
    // A picture decoded once, handed to one more window; it must draw as the picture itself does.
    virtual std::unique_ptr<Picture> share(std::shared_ptr<const Picture> picture) {
        return std::make_unique<SharedPicture>(std::move(picture));
    }
    // The pixels of an area of a picture (in the picture's own coordinates) as the window shows
    // them; nothing when this build cannot tell (a placeholder).
    virtual std::optional<RgbaImage> pixels(const Picture& picture, const Rect& area) = 0;
};

}  // namespace reelstart::checker
