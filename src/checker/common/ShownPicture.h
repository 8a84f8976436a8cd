#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Services.h"

namespace reelstart::checker {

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
