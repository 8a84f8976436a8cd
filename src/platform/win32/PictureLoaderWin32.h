#pragma once

#include "platform/Services.h"

namespace reelstart {

// Chooses the format by extension, reads the file, checks its structure for the user's error
// texts, and has the system decode it: OLE picture loading for bitmaps, icons and JPEG, GDI for
// metafiles. Pictures come back as Win32Picture.
class PictureLoaderWin32 : public PictureLoader {
public:
    std::unique_ptr<Picture> load(const std::string& fileName) override;
};

}  // namespace reelstart
