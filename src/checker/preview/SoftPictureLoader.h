#pragma once

#include <functional>
#include <optional>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/common/RgbaImage.h"
#include "platform/Services.h"

namespace reelstart::checker {

// Loads pictures from the disc for the software canvas, with the program's own checks and error
// texts first (the extension, then the file's structure). Bitmaps and icons are decoded here,
// JPEG files by the decoder given (none: a placeholder of the right size); metafiles are shown
// as placeholders of the size the program gives them on a 96 dpi screen.
class SoftPictureLoader : public PictureLoader {
public:
    using JpegDecoder = std::function<std::optional<RgbaImage>(const std::string& bytes)>;
    SoftPictureLoader(DiscFiles& disc, JpegDecoder jpeg) : disc_(disc), jpeg_(std::move(jpeg)) {}
    std::unique_ptr<Picture> load(const std::string& fileName) override;

private:
    DiscFiles& disc_;
    JpegDecoder jpeg_;
};

}  // namespace reelstart::checker
