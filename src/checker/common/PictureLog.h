#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "platform/Services.h"

namespace reelstart::checker {

// A picture decoded once and handed out to every window that loads it.
class SharedPicture : public Picture {
public:
    explicit SharedPicture(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}
    int width() const override { return picture_->width(); }
    int height() const override { return picture_->height(); }
    const Picture& inner() const { return *picture_; }

private:
    std::shared_ptr<const Picture> picture_;
};

// The picture itself behind any sharing.
const Picture& unshared(const Picture& picture);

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

// Loads each picture name once through another loader and remembers the outcome: the picture,
// handed out again as a share, or the error text, thrown again. The checker reads a disc several
// times (once as it is, then once for each fix it tries) and decodes nothing twice.
class PictureLog : public PictureLoader {
public:
    PictureLog(PictureLoader& inner, std::function<std::unique_ptr<Picture>(std::shared_ptr<const Picture>)> share)
        : inner_(inner), share_(std::move(share)) {}
    std::unique_ptr<Picture> load(const std::string& fileName) override;

    // The decoded picture of a name loaded before, if it loaded.
    std::shared_ptr<const Picture> picture(const std::string& fileName) const;

private:
    struct Outcome {
        std::shared_ptr<const Picture> picture;
        std::string error;
    };
    PictureLoader& inner_;
    std::function<std::unique_ptr<Picture>(std::shared_ptr<const Picture>)> share_;
    std::map<std::string, Outcome> outcomes_;
};

// Loads through another loader and notes the name of the last picture that loaded: the one the
// window shows. One picture can be given a size of its own (the cover as if scaled).
class ShownPicture : public PictureLoader {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    explicit ShownPicture(PictureLoader& inner) : inner_(inner) {}
    std::unique_ptr<Picture> load(const std::string& fileName) override;
    void resize(std::string fileName, int width, int height);

    const std::optional<std::string>& shown() const { return shown_; }
    // The picture shown has the size the resize gave it, not its own.
    bool shownResized() const { return shownResized_; }
    // The shown picture's own size, and the size it is shown at.
    Size ownSize() const { return own_; }
    Size shownSize() const { return shownResized_ ? Size{width_, height_} : own_; }

private:
    PictureLoader& inner_;
    std::optional<std::string> shown_;
    bool shownResized_ = false;
    Size own_;
    std::optional<std::string> resized_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace reelstart::checker
