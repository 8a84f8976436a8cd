#include "checker/PictureMemo.h"

#include <utility>

namespace reelstart::checker {

namespace {

// What the explanation needs of a picture: its size.
class SizeOnly : public Picture {
public:
    SizeOnly(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_;
    int height_;
};

}  // namespace

std::unique_ptr<Picture> PictureMemo::Explaining::load(const std::string& fileName) {
    Kept kept;
    try {
        kept.picture = memo_.loader_.load(fileName);
    } catch (...) {
        kept.error = std::current_exception();
    }
    Kept& entry = memo_.kept_[fileName] = std::move(kept);
    if (entry.error) std::rethrow_exception(entry.error);
    return std::make_unique<SizeOnly>(entry.picture->width(), entry.picture->height());
}

std::unique_ptr<Picture> PictureMemo::Window::load(const std::string& fileName) {
    const auto found = memo_.kept_.find(fileName);
    if (found == memo_.kept_.end()) return memo_.loader_.load(fileName);
    if (found->second.error) std::rethrow_exception(found->second.error);
    if (found->second.picture == nullptr) return memo_.loader_.load(fileName);  // taken already
    return std::move(found->second.picture);
}

}  // namespace reelstart::checker
