// The Windows build: text measured and drawn by GDI and pictures decoded by the system, with the
// program's own code, so that the preview is what the program puts on the screen.
#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "CodePageText.h"
#include "GdiPreview.h"
#include "checker/common/BinaryFile.h"
#include "checker/common/RgbaImage.h"
#include "checker/main/CheckerMain.h"
#include "checker/preview/PngWriter.h"
#include "picture/PictureFile.h"
#include "platform/AppError.h"
#include "platform/win32/GdiFontCache.h"
#include "platform/win32/GdiTextMeasure.h"
#include "platform/win32/PictureLoaderWin32.h"
#include "platform/win32/Win32Picture.h"
#include "window/MainWindow.h"

namespace reelstart::checker {

namespace {

// The program's pictures, made from the file in the disc folder for a name as written (found by
// its characters, so that no name is ever narrowed to this system's code page). The extension is
// checked on the name as written, so an error names it as the program would.
class DiscPictureMaker : public PictureMakerWin32 {
public:
    explicit DiscPictureMaker(DiscFiles& disc) : disc_(disc) {}
    std::string readFile(const std::string& fileName) override {
        auto bytes = disc_.readBytes(fileName);
        if (!bytes) throw cannotOpenFile(fileName);
        return std::move(*bytes);
    }

private:
    DiscFiles& disc_;
};

class DiscPictureLoader : public PictureLoader {
public:
    explicit DiscPictureLoader(DiscFiles& disc) : disc_(disc) {}
    std::unique_ptr<Picture> load(const std::string& fileName) override {
        DiscPictureMaker maker(disc_);
        return loadPictureFile(fileName, maker);
    }

private:
    DiscFiles& disc_;
};

// A picture decoded once, drawn by the one decoded picture.
class SharedWin32Picture : public Win32Picture {
public:
    explicit SharedWin32Picture(std::shared_ptr<const Picture> picture)
        : picture_(std::move(picture)), drawable_(dynamic_cast<const Win32Picture*>(picture_.get())) {}
    int width() const override { return picture_->width(); }
    int height() const override { return picture_->height(); }
    void draw(HDC dc, int x, int y) const override {
        if (drawable_ != nullptr) drawable_->draw(dc, x, y);
    }

private:
    std::shared_ptr<const Picture> picture_;
    const Win32Picture* drawable_;
};

class GdiPlatform : public CheckerPlatform {
public:
    // The texts read in the code page given, as the program does on a Windows set to it: on this
    // system's own, by the program's own GDI code.
    TextMeasure& measure(int codePage) override {
        if (systemCodePage(static_cast<UINT>(codePage))) return measure_;
        return inCodePage(codePage);
    }
    std::unique_ptr<PictureLoader> pictureLoader(DiscFiles& disc) override {
        return std::make_unique<DiscPictureLoader>(disc);
    }
    std::string writePreview(MainWindow& window, const std::string& pngPath, int codePage) override;
    std::string previewNote() const override {
        return "drawn with the program's own GDI code and the system's fonts and picture decoders";
    }
    std::unique_ptr<Picture> share(std::shared_ptr<const Picture> picture) override {
        return std::make_unique<SharedWin32Picture>(std::move(picture));
    }
    bool pixels(const Picture& picture, const Rect& area, std::uint32_t background, RgbaImage& into) override {
        return renderGdiPicture(picture, area, background, into);
    }

private:
    CodePageMeasure& inCodePage(int codePage) {
        auto& made = otherCodePages_[codePage];
        if (!made) made = std::make_unique<CodePageMeasure>(static_cast<UINT>(codePage));
        return *made;
    }

    GdiFontCache fonts_;
    GdiTextMeasure measure_{fonts_};
    std::map<int, std::unique_ptr<CodePageMeasure>> otherCodePages_;
};

std::string GdiPlatform::writePreview(MainWindow& window, const std::string& pngPath, int codePage) {
    if (auto tooLarge = previewTooLarge(window.clientWidth(), window.clientHeight())) return *tooLarge;
    const auto page = static_cast<UINT>(codePage);
    const RgbaImage image = systemCodePage(page) ? renderGdiPreview(window, fonts_)
                                                 : renderGdiPreview(window, inCodePage(codePage).fonts(), page);
    if (image.width != window.clientWidth() || image.height != window.clientHeight() || image.pixels.empty()) {
        return "no bitmap of " + std::to_string(window.clientWidth()) + " x " + std::to_string(window.clientHeight()) +
               " pixels could be made";
    }
    return writeBinaryFile(pngPath, encodePng(image));
}

}  // namespace

}  // namespace reelstart::checker

std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform() {
    return std::make_unique<reelstart::checker::GdiPlatform>();
}
