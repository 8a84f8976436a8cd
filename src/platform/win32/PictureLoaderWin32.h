#pragma once

#include "platform/Services.h"

namespace reelstart {

// Chooses the format by extension, reads the file, checks its structure for the user's error
// texts, and decodes it: GDI for bitmaps and metafiles, the system's icon support for icons, the
// program's own decoder for JPEG. Pictures come back as Win32Picture.
class PictureLoaderWin32 : public PictureLoader {
public:
    std::unique_ptr<Picture> load(const std::string& fileName) override;
    // The same for a file already read: the name gives the format and the error texts.
    std::unique_ptr<Picture> decodeFile(const std::string& fileName, const std::string& bytes);
};

}  // namespace reelstart
