#pragma once

#include "platform/win32/Win32Picture.h"

namespace reelstart {

// A bitmap (from a bitmap or JPEG file), copied opaque onto the target.
class BitmapPicture : public Win32Picture {
public:
    explicit BitmapPicture(HBITMAP bitmap);  // takes ownership
    ~BitmapPicture() override;
    BitmapPicture(const BitmapPicture&) = delete;
    BitmapPicture& operator=(const BitmapPicture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void draw(HDC dc, int x, int y) const override;

private:
    HBITMAP bitmap_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace reelstart
