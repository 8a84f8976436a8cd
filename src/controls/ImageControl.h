#pragma once

#include <memory>

#include "controls/Control.h"

namespace reelstart {

// Shows a picture at its own size: width and height always equal the loaded picture's, 0 x 0
// without one.
class ImageControl : public Control {
public:
    using Control::Control;
    void setPicture(std::unique_ptr<Picture> picture);  // keeps left and top, takes the picture's size
    bool hasPicture() const { return picture_ != nullptr; }
    void paint(Canvas& canvas) override;

private:
    std::unique_ptr<Picture> picture_;
};

}  // namespace reelstart
