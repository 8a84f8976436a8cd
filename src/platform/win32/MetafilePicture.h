#pragma once

#include "platform/win32/Win32Picture.h"

namespace reelstart {

// An enhanced metafile (also what a Windows metafile is turned into), played into the rectangle
// of its natural size; what it does not paint stays as it was.
class MetafilePicture : public Win32Picture {
public:
    MetafilePicture(HENHMETAFILE metafile, int width, int height);  // takes ownership
    ~MetafilePicture() override;
    MetafilePicture(const MetafilePicture&) = delete;
    MetafilePicture& operator=(const MetafilePicture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    void draw(HDC dc, int x, int y) const override;

private:
    HENHMETAFILE metafile_;
    int width_;
    int height_;
};

}  // namespace reelstart
