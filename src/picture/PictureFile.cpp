#include "picture/PictureFile.h"

#include "picture/Jpeg.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart {

std::unique_ptr<Picture> PictureMaker::undecodedJpeg(const std::string&) { return nullptr; }

namespace {

// Where the decoder writes: the maker's room.
struct IntoMaker {
    PictureMaker& maker;
    std::uint32_t* operator()(int width, int height) const { return maker.jpegPixels(width, height); }
};

std::unique_ptr<Picture> decodedJpeg(const std::string& bytes, PictureMaker& maker) {
    std::unique_ptr<Picture> standIn = maker.undecodedJpeg(bytes);
    if (standIn != nullptr) return standIn;
    if (!decodeJpegInto(bytes, IntoMaker{maker}, kJpegPixelLimit, maker.jpegAlpha())) return nullptr;
    return maker.jpegPicture();
}

}  // namespace

std::unique_ptr<Picture> loadPictureFile(const std::string& fileName, PictureMaker& maker) {
    const PictureKind kind = pictureKindFor(fileName);  // an unknown extension: the file is not opened
    const std::string bytes = maker.readFile(fileName);
    checkPictureContent(kind, bytes);
    std::unique_ptr<Picture> picture;
    switch (kind) {
        case PictureKind::Bitmap: picture = maker.bitmap(bytes); break;
        case PictureKind::Icon: picture = maker.icon(bytes); break;
        case PictureKind::Metafile: picture = maker.metafile(bytes); break;
        case PictureKind::Jpeg: picture = decodedJpeg(bytes, maker); break;
    }
    if (picture == nullptr) throw AppError(undecodableText(kind));
    return picture;
}

}  // namespace reelstart
