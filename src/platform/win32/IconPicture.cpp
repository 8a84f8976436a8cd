#include "platform/win32/IconPicture.h"

namespace reelstart {

IconPicture::IconPicture(HICON icon) : icon_(icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon_, &info)) return;
    BITMAP bits{};
    // Without a colour bitmap the mask holds both the AND and the XOR halves, one above the other.
    const HBITMAP measured = info.hbmColor != nullptr ? info.hbmColor : info.hbmMask;
    if (GetObjectA(measured, sizeof bits, &bits) != 0) {
        width_ = bits.bmWidth;
        height_ = info.hbmColor != nullptr ? bits.bmHeight : bits.bmHeight / 2;
    }
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
}

IconPicture::~IconPicture() { DestroyIcon(icon_); }

void IconPicture::draw(HDC dc, int x, int y) const {
    DrawIconEx(dc, x, y, icon_, width_, height_, 0, nullptr, DI_NORMAL);
}

}  // namespace reelstart
