#pragma once

#include <memory>

#include "platform/Canvas.h"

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

}  // namespace reelstart::checker
