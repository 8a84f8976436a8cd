#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Canvas.h"

// One way from a picture file to a picture, the same for the program's window and for the
// checker's preview: the kind by the extension, the file's bytes, the checks that decide the
// user's text for a damaged file, then the picture itself, and the text for a file that passed
// the checks but gave no picture. What differs between them is only how a file is read and what
// their pictures are made of, which each supplies as a PictureMaker.
namespace reelstart {

class PictureMaker {
public:
    virtual ~PictureMaker() = default;

    // The whole file. Throws AppError with the user's text when it cannot be read.
    virtual std::string readFile(const std::string& fileName) = 0;

    // The picture of a bitmap, icon or metafile that passed the checks, or nothing when it cannot
    // be made (the user then reads that the file is not valid).
    virtual std::unique_ptr<Picture> bitmap(const std::string& bytes) = 0;
    virtual std::unique_ptr<Picture> icon(const std::string& bytes) = 0;
    virtual std::unique_ptr<Picture> metafile(const std::string& bytes) = 0;

    // JPEG files are decoded by the program's own decoder into room the maker gives: width x
    // height pixels, rows from top to bottom, each `jpegAlpha() | 0xRRGGBB`; null to give up.
    // Called at most once for a file.
    virtual std::uint32_t* jpegPixels(int width, int height) = 0;
    // The picture of those pixels once every one is written, or nothing. Room given but not made
    // into a picture (the decoder refused the file part way) is the maker's to free.
    virtual std::unique_ptr<Picture> jpegPicture() = 0;
    // 0 for a device-independent bitmap, 0xFF000000 for an opaque RGBA image.
    virtual std::uint32_t jpegAlpha() const { return 0; }
    // A picture that stands for a JPEG file without decoding it, or nothing (as here) to have it
    // decoded.
    virtual std::unique_ptr<Picture> undecodedJpeg(const std::string& bytes);
};

// The picture of a file, made by the maker. Throws AppError with the user's text:
// "Unknown picture file extension (.<ext>)" before the file is read, the maker's text when it
// cannot be read, the checks' texts for a damaged file (checkPictureContent), and
// undecodableText when the maker or the JPEG decoder gives no picture.
std::unique_ptr<Picture> loadPictureFile(const std::string& fileName, PictureMaker& maker);

}  // namespace reelstart
