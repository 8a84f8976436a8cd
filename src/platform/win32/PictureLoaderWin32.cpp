#include "platform/win32/PictureLoaderWin32.h"

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <cstring>

#include "platform/AppError.h"
#include "platform/PictureFormat.h"
#include "platform/win32/BitmapPicture.h"
#include "platform/win32/ComApartment.h"
#include "platform/win32/IconPicture.h"
#include "platform/win32/MetafilePicture.h"
#include "platform/win32/WholeFile.h"
#include "platform/win32/SystemFunction.h"

namespace reelstart {

namespace {

constexpr int hundredthsOfMillimetrePerInch = 2540;

template <typename T>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (p_ != nullptr) p_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

struct ScreenResolution {
    int x = 96;
    int y = 96;
};

ScreenResolution screenResolution() {
    ScreenResolution dpi;
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return dpi;
    dpi.x = GetDeviceCaps(screen, LOGPIXELSX);
    dpi.y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

// A stream over a copy of the bytes, for OLE picture loading; the stream frees the copy.
bool openMemoryStream(const std::string& bytes, IStream** stream) {
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (memory == nullptr) return false;
    void* target = GlobalLock(memory);
    if (target == nullptr) {
        GlobalFree(memory);
        return false;
    }
    std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    const auto createStream = SYSTEM_FUNCTION(ole32.dll, CreateStreamOnHGlobal);
    if (createStream == nullptr || FAILED(createStream(memory, TRUE, stream))) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

// Bitmaps and JPEG files come back as bitmaps, icon files as icons. The picture object owns its
// handle, so a copy of it is kept.
std::unique_ptr<Win32Picture> decodeWithOle(PictureKind kind, const std::string& bytes) {
    ComApartment com;
    ComRef<IStream> stream;
    if (!openMemoryStream(bytes, stream.out())) return nullptr;
    ComRef<IPicture> picture;
    const auto loadPicture = SYSTEM_FUNCTION(oleaut32.dll, OleLoadPicture);
    if (loadPicture == nullptr || FAILED(loadPicture(stream.get(), static_cast<LONG>(bytes.size()), FALSE,
                                                     IID_IPicture, reinterpret_cast<void**>(picture.out())))) {
        return nullptr;
    }
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (FAILED(picture->get_Type(&type)) || FAILED(picture->get_Handle(&handle))) return nullptr;
    if (kind == PictureKind::Icon && type == PICTYPE_ICON) {
        const HICON icon = CopyIcon(reinterpret_cast<HICON>(static_cast<UINT_PTR>(handle)));
        return icon != nullptr ? std::make_unique<IconPicture>(icon) : nullptr;
    }
    if (kind != PictureKind::Icon && type == PICTYPE_BITMAP) {
        const HANDLE bitmap = CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP,
                                        0, 0, LR_CREATEDIBSECTION);
        return bitmap != nullptr ? std::make_unique<BitmapPicture>(static_cast<HBITMAP>(bitmap)) : nullptr;
    }
    return nullptr;
}

// A placeable Windows metafile becomes an enhanced metafile scaled to its frame.
std::unique_ptr<Win32Picture> decodeWindowsMetafile(const std::string& bytes) {
    const PlaceableFrame frame = placeableFrame(bytes);
    METAFILEPICT picture{};
    picture.mm = MM_ANISOTROPIC;
    picture.xExt = MulDiv(frame.width, hundredthsOfMillimetrePerInch, frame.unitsPerInch);
    picture.yExt = MulDiv(frame.height, hundredthsOfMillimetrePerInch, frame.unitsPerInch);
    const auto* records = reinterpret_cast<const BYTE*>(bytes.data()) + placeableHeaderSize;
    const HENHMETAFILE metafile =
        SetWinMetaFileBits(static_cast<UINT>(bytes.size() - placeableHeaderSize), records, nullptr, &picture);
    if (metafile == nullptr) return nullptr;
    const ScreenResolution dpi = screenResolution();
    return std::make_unique<MetafilePicture>(metafile, MulDiv(frame.width, dpi.x, frame.unitsPerInch),
                                             MulDiv(frame.height, dpi.y, frame.unitsPerInch));
}

// An enhanced metafile's natural size is its frame (in 0.01 mm) on this screen.
std::unique_ptr<Win32Picture> decodeEnhancedMetafile(const std::string& bytes) {
    const HENHMETAFILE metafile =
        SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), reinterpret_cast<const BYTE*>(bytes.data()));
    if (metafile == nullptr) return nullptr;
    ENHMETAHEADER header{};
    if (GetEnhMetaFileHeader(metafile, sizeof header, &header) == 0) {
        DeleteEnhMetaFile(metafile);
        return nullptr;
    }
    const ScreenResolution dpi = screenResolution();
    const int width =
        MulDiv(header.rclFrame.right - header.rclFrame.left, dpi.x, hundredthsOfMillimetrePerInch);
    const int height =
        MulDiv(header.rclFrame.bottom - header.rclFrame.top, dpi.y, hundredthsOfMillimetrePerInch);
    return std::make_unique<MetafilePicture>(metafile, width > 0 ? width : 0, height > 0 ? height : 0);
}

std::unique_ptr<Win32Picture> decode(PictureKind kind, const std::string& bytes) {
    if (kind != PictureKind::Metafile) return decodeWithOle(kind, bytes);
    return isPlaceableMetafile(bytes) ? decodeWindowsMetafile(bytes) : decodeEnhancedMetafile(bytes);
}

}  // namespace

std::unique_ptr<Picture> PictureLoaderWin32::load(const std::string& fileName) {
    const PictureKind kind = pictureKindFor(fileName);
    const std::string bytes = readWholeFile(fileName);
    checkPictureContent(kind, bytes);
    std::unique_ptr<Win32Picture> picture = decode(kind, bytes);
    if (picture == nullptr) throw AppError(undecodableText(kind));
    return picture;
}

}  // namespace reelstart
