#include "controls/ImageControl.h"

#include <utility>

namespace reelstart {

void ImageControl::setPicture(std::unique_ptr<Picture> picture) {
    picture_ = std::move(picture);
    int w = picture_ ? picture_->width() : 0;
    int h = picture_ ? picture_->height() : 0;
    setBounds(left(), top(), w, h);
    invalidate();  // a new picture of the same size changes no bounds but must still show
}

void ImageControl::paint(Canvas& canvas) {
    if (picture_) canvas.picture(*picture_, left(), top());
}

}  // namespace reelstart
