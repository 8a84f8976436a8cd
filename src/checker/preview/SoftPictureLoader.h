#pragma once

#include <string>

#include "checker/common/DiscFiles.h"
#include "platform/Services.h"

namespace reelstart::checker {

// How the software canvas shows JPEG files: decoded by the program's own decoder, or (where only
// the window's layout matters, as in quick runs) as placeholders of their frame's size.
enum class JpegPictures { Decoded, Placeholders };

// Loads pictures from the disc for the software canvas the way the program loads them
// (loadPictureFile: the same checks and error texts). Bitmaps and icons are decoded here and
// JPEG files by the program's decoder; metafiles, and what is not decoded here, are shown as
// placeholders of the size the program gives them on a 96 dpi screen.
class SoftPictureLoader : public PictureLoader {
public:
    SoftPictureLoader(DiscFiles& disc, JpegPictures jpeg) : disc_(disc), jpeg_(jpeg) {}
    std::unique_ptr<Picture> load(const std::string& fileName) override;

private:
    DiscFiles& disc_;
    JpegPictures jpeg_;
};

}  // namespace reelstart::checker
