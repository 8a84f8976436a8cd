#pragma once

#include <memory>
#include <string>

#include "checker/BitmapFont.h"
#include "checker/CheckerPlatform.h"
#include "checker/RgbaImage.h"
#include "checker/SoftPictureLoader.h"

namespace reelstart::checker {

// The window drawn as the program draws it (its own paint code) on the software canvas, at its
// current size; pixels outside the rounded outline are transparent.
RgbaImage renderSoftPreview(TMainForm& form);

// The checker's platform where there is no system to draw with: the built-in bitmap font, the
// software canvas, and pictures decoded by SoftPictureLoader with the JPEG decoder given.
class SoftPlatform : public CheckerPlatform {
public:
    explicit SoftPlatform(SoftPictureLoader::JpegDecoder jpeg, std::string jpegNote)
        : jpeg_(std::move(jpeg)), jpegNote_(std::move(jpegNote)) {}
    TextMeasure& measure() override { return font_; }
    std::unique_ptr<PictureLoader> pictureLoader(DiscFiles& disc) override;
    std::string writePreview(TMainForm& form, const std::string& pngPath) override;
    std::string previewNote() const override;
    std::optional<RgbaImage> pixels(const Picture& picture, const Rect& area) override;

private:
    BitmapFont font_;
    SoftPictureLoader::JpegDecoder jpeg_;
    std::string jpegNote_;
};

// Writes bytes to a file; empty on success, else what went wrong.
std::string writeBinaryFile(const std::string& path, const std::string& bytes);

}  // namespace reelstart::checker
