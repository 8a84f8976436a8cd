#include "checker/common/PictureLog.h"

#include <exception>

#include "platform/AppError.h"

namespace reelstart::checker {

const Picture& unshared(const Picture& picture) {
    const auto* shared = dynamic_cast<const SharedPicture*>(&picture);
    return shared ? shared->inner() : picture;
}

std::unique_ptr<Picture> PictureLog::load(const std::string& fileName) {
    auto found = outcomes_.find(fileName);
    if (found == outcomes_.end()) {
        Outcome outcome;
        try {
            outcome.picture = inner_.load(fileName);
        } catch (const std::exception& error) {
            outcome.error = error.what();
        }
        found = outcomes_.emplace(fileName, std::move(outcome)).first;
    }
    if (!found->second.picture) throw AppError(found->second.error);
    return share_(found->second.picture);
}

std::shared_ptr<const Picture> PictureLog::picture(const std::string& fileName) const {
    const auto found = outcomes_.find(fileName);
    return found == outcomes_.end() ? nullptr : found->second.picture;
}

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
