#include "checker/preview/SoftPictureLoader.h"

#include <cstdlib>

#include "checker/preview/DibDecoder.h"
#include "picture/ByteView.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {

constexpr int kScreenDpi = 96;
constexpr int kHundredthsOfMillimetrePerInch = 2540;

// a * b / c rounded to the nearest, as the system's MulDiv.
int mulDiv(long long a, long long b, long long c) {
    if (c == 0) return -1;
    const long long p = a * b;
    const long long q = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
    return static_cast<int>((p < 0) != (c < 0) ? -q : q);
}

std::pair<int, int> metafileSize(const std::string& bytes) {
    if (isPlaceableMetafile(bytes)) {
        const PlaceableFrame frame = placeableFrame(bytes);
        return {mulDiv(frame.width, kScreenDpi, frame.unitsPerInch),
                mulDiv(frame.height, kScreenDpi, frame.unitsPerInch)};
    }
    const ByteView b(bytes);  // the enhanced metafile's frame, in 0.01 mm
    const int w = mulDiv(static_cast<long long>(b.i32(32)) - b.i32(24), kScreenDpi, kHundredthsOfMillimetrePerInch);
    const int h = mulDiv(static_cast<long long>(b.i32(36)) - b.i32(28), kScreenDpi, kHundredthsOfMillimetrePerInch);
    return {w > 0 ? w : 0, h > 0 ? h : 0};
}

std::unique_ptr<Picture> placeholder(std::pair<int, int> size) {
    return std::make_unique<SoftPicture>(size.first, size.second);
}

}  // namespace

std::unique_ptr<Picture> SoftPictureLoader::load(const std::string& fileName) {
    const PictureKind kind = pictureKindFor(fileName);
    const auto bytes = disc_.readBytes(fileName);
    if (!bytes) throw AppError("Cannot open file " + fileName);
    checkPictureContent(kind, *bytes);
    std::optional<RgbaImage> image;
    switch (kind) {
        case PictureKind::Bitmap:
            image = decodeBitmapFile(*bytes);
            if (!image) return placeholder(bitmapSize(*bytes).value_or(std::make_pair(0, 0)));
            break;
        case PictureKind::Icon:
            image = decodeIconFile(*bytes);
            if (!image) return placeholder(iconSize(*bytes).value_or(std::make_pair(32, 32)));
            break;
        case PictureKind::Metafile: return placeholder(metafileSize(*bytes));
        case PictureKind::Jpeg:
            if (jpeg_) image = jpeg_(*bytes);
            if (!image && jpeg_) throw AppError(undecodableText(kind));
            if (!image) return placeholder(jpegSize(*bytes).value_or(std::make_pair(0, 0)));
            break;
    }
    return std::make_unique<SoftPicture>(std::move(*image));
}

}  // namespace reelstart::checker
