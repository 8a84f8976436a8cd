#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "checker/common/CheckerPlatform.h"
#include "checker/common/RgbaImage.h"
#include "checker/preview/SoftPictureLoader.h"
#include "checker/preview/TextRaster.h"

namespace reelstart::checker {

// The window drawn as the program draws it (its own paint code) on the software canvas, at its
// current size, its texts measured and drawn by `text`; pixels outside the rounded outline are
// transparent.
RgbaImage renderSoftPreview(MainWindow& window, CodePageText& text);

// The checker's platform where there is no system to draw with: text by a font library, the
// software canvas, and pictures decoded by SoftPictureLoader.
class SoftPlatform : public CheckerPlatform {
public:
    // `fontNote` says which font draws the text, for the report.
    SoftPlatform(JpegPictures jpeg, std::unique_ptr<TextRaster> text, std::string fontNote)
        : jpeg_(jpeg), raster_(std::move(text)), fontNote_(std::move(fontNote)) {}
    TextMeasure& measure(int codePage) override { return text(codePage); }
    std::unique_ptr<PictureLoader> pictureLoader(DiscFiles& disc) override;
    std::string writePreview(MainWindow& window, const std::string& pngPath, int codePage) override;
    std::string previewNote() const override;
    // Its pictures are decoded ones, which cover every pixel: the window's colour never shows.
    bool pixels(const Picture& picture, const Rect& area, std::uint32_t background, RgbaImage& into) override;

    // The preview's image, its texts read in the code page.
    RgbaImage render(MainWindow& window, int codePage) { return renderSoftPreview(window, text(codePage)); }
    TextRaster& raster() { return *raster_; }

private:
    CodePageText& text(int codePage);

    JpegPictures jpeg_;
    std::unique_ptr<TextRaster> raster_;
    std::string fontNote_;
    std::map<int, CodePageText> texts_;
};

}  // namespace reelstart::checker
