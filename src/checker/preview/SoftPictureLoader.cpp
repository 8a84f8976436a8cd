#include "checker/preview/SoftPictureLoader.h"

#include <cstdint>
#include <optional>

#include "checker/common/RgbaImage.h"
#include "checker/preview/DibDecoder.h"
#include "picture/Jpeg.h"
#include "picture/PictureFile.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {

constexpr int kScreenDpi = 96;

std::unique_ptr<Picture> placeholder(std::pair<int, int> size) {
    return std::make_unique<SoftPicture>(size.first, size.second);
}

// The checker's pictures: RGBA images, or placeholders where the checker does not decode.
class SoftPictureMaker : public PictureMaker {
public:
    SoftPictureMaker(DiscFiles& disc, JpegPictures jpeg) : disc_(disc), jpeg_(jpeg) {}

    std::string readFile(const std::string& fileName) override {
        auto bytes = disc_.readBytes(fileName);
        if (!bytes) throw cannotOpenFile(fileName);
        return std::move(*bytes);
    }
    std::unique_ptr<Picture> bitmap(const std::string& bytes) override {
        std::optional<RgbaImage> image = decodeBitmapFile(bytes);
        if (!image) return placeholder(bitmapSize(bytes).value_or(std::make_pair(0, 0)));
        return std::make_unique<SoftPicture>(std::move(*image));
    }
    std::unique_ptr<Picture> icon(const std::string& bytes) override {
        std::optional<RgbaImage> image = decodeIconFile(bytes);
        if (!image) return placeholder(iconSize(bytes).value_or(std::make_pair(32, 32)));
        return std::make_unique<SoftPicture>(std::move(*image));
    }
    std::unique_ptr<Picture> metafile(const std::string& bytes) override {
        const PictureSize size = metafileSize(bytes, kScreenDpi, kScreenDpi);
        return placeholder({size.width, size.height});
    }
    std::uint32_t* jpegPixels(int width, int height) override {
        jpegImage_.width = width;
        jpegImage_.height = height;
        jpegImage_.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        return jpegImage_.pixels.data();
    }
    std::unique_ptr<Picture> jpegPicture() override { return std::make_unique<SoftPicture>(std::move(jpegImage_)); }
    std::uint32_t jpegAlpha() const override { return kOpaque; }
    std::unique_ptr<Picture> undecodedJpeg(const std::string& bytes) override {
        if (jpeg_ == JpegPictures::Decoded) return nullptr;
        const JpegFrameSize frame = readJpegFrameSize(bytes);
        return placeholder({frame.width, frame.height});
    }

private:
    DiscFiles& disc_;
    JpegPictures jpeg_;
    RgbaImage jpegImage_;
};

}  // namespace

std::unique_ptr<Picture> SoftPictureLoader::load(const std::string& fileName) {
    SoftPictureMaker maker(disc_, jpeg_);
    return loadPictureFile(fileName, maker);
}

}  // namespace reelstart::checker
