#include "platform/win32/MetafilePicture.h"

namespace reelstart {

MetafilePicture::MetafilePicture(HENHMETAFILE metafile, int width, int height)
    : metafile_(metafile), width_(width), height_(height) {}

MetafilePicture::~MetafilePicture() { DeleteEnhMetaFile(metafile_); }

void MetafilePicture::draw(HDC dc, int x, int y) const {
    const RECT area{x, y, x + width_, y + height_};
    PlayEnhMetaFile(dc, metafile_, &area);
}

}  // namespace reelstart
