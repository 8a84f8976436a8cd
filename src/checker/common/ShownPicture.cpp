#include "checker/common/ShownPicture.h"

namespace reelstart::checker {

namespace {

// A picture known only by its size: the cover as if the author had scaled it.
class SizedPicture : public Picture {
public:
    SizedPicture(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace

std::unique_ptr<Picture> ShownPicture::load(const std::string& fileName) {
    std::unique_ptr<Picture> picture = inner_.load(fileName);
    shown_ = fileName;
    own_ = Size{picture->width(), picture->height()};
    shownResized_ = resized_ && *resized_ == fileName;
    if (shownResized_) return std::make_unique<SizedPicture>(width_, height_);
    return picture;
}

void ShownPicture::resize(std::string fileName, int width, int height) {
    resized_ = std::move(fileName);
    width_ = width;
    height_ = height;
}

}  // namespace reelstart::checker
