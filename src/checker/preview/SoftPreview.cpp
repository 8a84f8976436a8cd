#include "checker/preview/SoftPreview.h"

#include <cstdint>
#include <string>

#include "checker/common/BinaryFile.h"
#include "checker/common/RoundOutline.h"
#include "checker/common/SharedPicture.h"
#include "checker/preview/PngWriter.h"
#include "checker/preview/SoftwareCanvas.h"
#include "picture/Jpeg.h"
#include "window/MainWindow.h"

namespace reelstart::checker {

RgbaImage renderSoftPreview(MainWindow& window, CodePageText& text) {
    const int w = window.clientWidth();
    const int h = window.clientHeight();
    RgbaImage image(w, h);
    SoftwareCanvas canvas(image, text);
    window.paint(canvas, Rect{0, 0, w, h});
    // The outline holds one run of each row, so only the row's ends are looked at: what lies
    // outside is cleared from each end until the run begins.
    for (int y = 0; y < h; ++y) {
        int left = 0;
        while (left < w && !roundOutlineContains(w, h, Point{left, y})) image.set(left++, y, 0);
        int right = w - 1;
        while (right > left && !roundOutlineContains(w, h, Point{right, y})) image.set(right--, y, 0);
    }
    return image;
}

std::unique_ptr<PictureLoader> SoftPlatform::pictureLoader(DiscFiles& disc) {
    return std::make_unique<SoftPictureLoader>(disc, jpeg_);
}

std::string SoftPlatform::writePreview(MainWindow& window, const std::string& pngPath, int codePage) {
    if (auto tooLarge = previewTooLarge(window.clientWidth(), window.clientHeight())) return *tooLarge;
    return writeBinaryFile(pngPath, encodePng(render(window, codePage)));
}

std::string SoftPlatform::previewNote() const {
    const char* const jpeg =
        jpeg_ == JpegPictures::Decoded ? "JPEG decoded as the program decodes it" : "JPEG as placeholders";
    return "drawn by the checker's software canvas: text in " + fontNote_ + ", not the program's own font; " + jpeg +
           "; metafiles as grey placeholders";
}

// A code page the checker does not know reads as 1252, the default.
CodePageText& SoftPlatform::text(int codePage) {
    const CodePage* page = findCodePage(codePage);
    if (page == nullptr) page = findCodePage(1252);
    auto found = texts_.find(page->number);
    if (found == texts_.end()) found = texts_.emplace(page->number, CodePageText(*raster_, *page)).first;
    return found->second;
}

bool SoftPlatform::pixels(const Picture& picture, const Rect& area, std::uint32_t /*background*/, RgbaImage& into) {
    const auto* soft = dynamic_cast<const SoftPicture*>(&unshared(picture));
    if (!soft || soft->placeholder()) return false;
    into.width = area.width();
    into.height = area.height();
    into.pixels.assign(static_cast<std::size_t>(into.width) * into.height, 0);
    for (int y = 0; y < into.height; ++y) {
        for (int x = 0; x < into.width; ++x) {
            if (soft->image().contains(area.left + x, area.top + y))
                into.set(x, y, soft->image().at(area.left + x, area.top + y));
        }
    }
    return true;
}

}  // namespace reelstart::checker
