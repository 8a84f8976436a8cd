#pragma once

#include <windows.h>

#include "picture/PictureFile.h"
#include "platform/Services.h"

namespace reelstart {

// Makes the pictures of checked files as Win32Picture: GDI draws bitmaps and metafiles, the
// system makes icons, and JPEG pixels go straight into a 32-bit bitmap. Reads files by name from
// the file system.
class PictureMakerWin32 : public PictureMaker {
public:
    PictureMakerWin32() = default;
    ~PictureMakerWin32() override;
    PictureMakerWin32(const PictureMakerWin32&) = delete;
    PictureMakerWin32& operator=(const PictureMakerWin32&) = delete;

    std::string readFile(const std::string& fileName) override;
    std::unique_ptr<Picture> bitmap(const std::string& bytes) override;
    std::unique_ptr<Picture> icon(const std::string& bytes) override;
    std::unique_ptr<Picture> metafile(const std::string& bytes) override;
    std::uint32_t* jpegPixels(int width, int height) override;
    std::unique_ptr<Picture> jpegPicture() override;

private:
    HBITMAP jpegBitmap_ = nullptr;  // given to the decoder, not yet a picture
};

// The program's picture loader: loadPictureFile with a PictureMakerWin32.
class PictureLoaderWin32 : public PictureLoader {
public:
    std::unique_ptr<Picture> load(const std::string& fileName) override;
};

}  // namespace reelstart
