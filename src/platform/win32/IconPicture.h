#pragma once

#include "platform/win32/Win32Picture.h"

namespace reelstart {

// An icon, drawn through its mask so that its transparent parts show what lies below.
class IconPicture : public Win32Picture {
public:
    explicit IconPicture(HICON icon);  // takes ownership
    ~IconPicture() override;
    IconPicture(const IconPicture&) = delete;
    IconPicture& operator=(const IconPicture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void draw(HDC dc, int x, int y) const override;

private:
    HICON icon_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace reelstart
