#include "platform/win32/BitmapPicture.h"

namespace reelstart {

BitmapPicture::BitmapPicture(HBITMAP bitmap) : bitmap_(bitmap) {
    BITMAP info{};
    if (GetObjectA(bitmap_, sizeof info, &info) != 0) {
        width_ = info.bmWidth;
        height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    }
}

BitmapPicture::~BitmapPicture() { DeleteObject(bitmap_); }

void BitmapPicture::draw(HDC dc, int x, int y) const {
    const HDC source = CreateCompatibleDC(dc);
    if (source == nullptr) return;
    const HGDIOBJ previous = SelectObject(source, bitmap_);
    BitBlt(dc, x, y, width_, height_, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

}  // namespace reelstart
