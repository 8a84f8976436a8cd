#include "picture/PictureFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "picture/ByteView.h"
#include "picture/Jpeg.h"
#include "platform/AppError.h"

namespace reelstart {

namespace {

const char* const kStreamReadError = "Stream read error";
const char* const kBitmapNotValid = "Bitmap image is not valid";
const char* const kIconNotValid = "Icon image is not valid";
const char* const kMetafileNotValid = "Metafile is not valid";

[[noreturn]] void fail(const char* text) { throw AppError(text); }

std::string extensionOf(const std::string& fileName) {
    const std::size_t cut = fileName.find_last_of(".\\/:");
    if (cut == std::string::npos || fileName[cut] != '.') return "";
    return fileName.substr(cut + 1);
}

std::string asciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// ---- Bitmap (.bmp): file header, DIB header, colour table, pixel rows ----

constexpr std::uint64_t kBitmapFileHeaderSize = 14;

struct DibHeader {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative for top-down rows
    unsigned planes = 0;
    unsigned bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t colorsUsed = 0;
};

enum Compression : std::uint32_t { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

bool knownDibHeaderSize(std::uint32_t size) {
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

DibHeader readDibHeader(const ByteView& b, std::uint64_t at) {
    DibHeader h;
    h.size = b.u32(at);
    if (h.size == 12) {  // the old core header: 16-bit sizes, no compression
        h.width = b.u16(at + 4);
        h.height = b.u16(at + 6);
        h.planes = b.u16(at + 8);
        h.bitCount = b.u16(at + 10);
        return h;
    }
    h.width = b.i32(at + 4);
    h.height = b.i32(at + 8);
    h.planes = b.u16(at + 12);
    h.bitCount = b.u16(at + 14);
    h.compression = b.u32(at + 16);
    h.imageSize = b.u32(at + 20);
    h.colorsUsed = b.u32(at + 32);
    return h;
}

bool plausibleDib(const DibHeader& h) {
    if (h.width <= 0 || h.height == 0 || h.planes != 1) return false;
    const unsigned bpp = h.bitCount;
    if (bpp <= 8 && h.colorsUsed > (1u << bpp)) return false;
    switch (h.compression) {
        case Rgb: return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || (h.size != 12 && (bpp == 16 || bpp == 32));
        case Rle8: return bpp == 8 && h.height > 0;
        case Rle4: return bpp == 4 && h.height > 0;
        case BitFields: return bpp == 16 || bpp == 32;
        default: return false;
    }
}

// End of the headers, the colour masks and the colour table.
std::uint64_t dibTablesEnd(const DibHeader& h) {
    std::uint64_t end = kBitmapFileHeaderSize + h.size;
    if (h.compression == BitFields && h.size == 40) end += 12;  // masks follow the short header
    if (h.bitCount <= 8) {
        const std::uint64_t entries = h.colorsUsed != 0 ? h.colorsUsed : (1u << h.bitCount);
        end += entries * (h.size == 12 ? 3 : 4);
    }
    return end;
}

void checkBitmap(const ByteView& b) {
    if (!b.has(0, kBitmapFileHeaderSize)) fail(kStreamReadError);
    if (b.u8(0) != 'B' || b.u8(1) != 'M') fail(kBitmapNotValid);
    if (!b.has(kBitmapFileHeaderSize, 4)) fail(kStreamReadError);
    const std::uint32_t headerSize = b.u32(kBitmapFileHeaderSize);
    if (!knownDibHeaderSize(headerSize)) fail(kBitmapNotValid);
    if (!b.has(kBitmapFileHeaderSize, headerSize)) fail(kStreamReadError);
    const DibHeader h = readDibHeader(b, kBitmapFileHeaderSize);
    if (!plausibleDib(h)) fail(kBitmapNotValid);
    const std::uint64_t tablesEnd = dibTablesEnd(h);
    if (!b.has(0, tablesEnd)) fail(kStreamReadError);
    const std::uint64_t declared = b.u32(10);
    const std::uint64_t pixels = declared != 0 ? declared : tablesEnd;
    if (pixels > b.size()) fail(kStreamReadError);
    if (h.compression == Rle8 || h.compression == Rle4) {
        // Run-length data has no size of its own: the header must give it. The runs are the
        // decoder's part.
        if (h.imageSize == 0) fail(kBitmapNotValid);
        if (h.imageSize > b.size() - pixels) fail(kStreamReadError);
        return;
    }
    const std::uint64_t stride = (static_cast<std::uint64_t>(h.width) * h.bitCount + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(h.height < 0 ? -h.height : h.height);
    if (rows > (b.size() - pixels) / stride) fail(kStreamReadError);
}

// ---- Icon (.ico): directory of images, each a DIB (colour and mask) or a PNG ----

constexpr std::uint64_t kIconHeaderSize = 6;
constexpr std::uint64_t kIconEntrySize = 16;

bool isPng(const ByteView& b, std::uint64_t at, std::uint64_t size) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size < 8) return false;
    for (int i = 0; i < 8; ++i) {
        if (b.u8(at + i) != signature[i]) return false;
    }
    return true;
}

bool plausibleIconImage(const ByteView& b, std::uint64_t at, std::uint64_t size) {
    if (isPng(b, at, size)) return true;
    if (size < 40 || b.u32(at) != 40) return false;
    const std::int32_t width = b.i32(at + 4);
    const std::int32_t height = b.i32(at + 8);  // colour and mask rows together
    const unsigned planes = b.u16(at + 12);
    const unsigned bpp = b.u16(at + 14);
    const bool knownDepth = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
    return width > 0 && height > 0 && planes <= 1 && knownDepth;
}

void checkIcon(const ByteView& b) {
    if (!b.has(0, kIconHeaderSize)) fail(kStreamReadError);
    const unsigned count = b.u16(4);
    if (b.u16(0) != 0 || b.u16(2) != 1 || count == 0) fail(kIconNotValid);
    if (!b.has(kIconHeaderSize, kIconEntrySize * count)) fail(kStreamReadError);
    for (unsigned i = 0; i < count; ++i) {
        const std::uint64_t entry = kIconHeaderSize + kIconEntrySize * i;
        const std::uint64_t size = b.u32(entry + 8);
        const std::uint64_t offset = b.u32(entry + 12);
        if (!b.has(offset, size)) fail(kStreamReadError);
        if (!plausibleIconImage(b, offset, size)) fail(kIconNotValid);
    }
}

// ---- Metafiles (.wmf, .emf): a placeable Windows metafile or an enhanced metafile ----

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7u;
constexpr std::uint32_t kEnhancedHeaderType = 1;
constexpr std::uint32_t kEnhancedSignature = 0x464D4520u;  // " EMF"
constexpr std::uint64_t kEnhancedHeaderMinimum = 88;
constexpr std::uint64_t kWindowsMetaHeaderSize = 18;
constexpr int kHundredthsOfMillimetrePerInch = 2540;

// value * numerator / denominator, for a numerator and denominator that are not negative, rounded
// half away from zero; -1 when the denominator is 0 or the result is beyond an int: what the
// system's MulDiv gives for them.
int scaled(std::int32_t value, std::int32_t numerator, std::int32_t denominator) {
    if (denominator <= 0) return -1;
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
    const std::uint64_t q =
        (magnitude * static_cast<std::uint32_t>(numerator) + denominator / 2) / static_cast<std::uint32_t>(denominator);
    if (q > 2147483647) return -1;
    return value < 0 ? -static_cast<int>(q) : static_cast<int>(q);
}

// right - left of an enhanced metafile's frame, as 32-bit arithmetic on the system gives it.
std::int32_t frameSpan(const ByteView& b, std::uint64_t left, std::uint64_t right) {
    return static_cast<std::int32_t>(b.u32(right) - b.u32(left));
}

void checkPlaceable(const ByteView& b) {
    if (!b.has(0, kPlaceableHeaderSize)) fail(kStreamReadError);
    unsigned checksum = 0;
    for (int word = 0; word < 10; ++word) checksum ^= b.u16(2 * word);
    if (checksum != b.u16(20) || b.u16(14) == 0) fail(kMetafileNotValid);
    if (!b.has(kPlaceableHeaderSize, kWindowsMetaHeaderSize)) fail(kStreamReadError);
    const unsigned type = b.u16(kPlaceableHeaderSize);
    const unsigned headerWords = b.u16(kPlaceableHeaderSize + 2);
    const std::uint64_t totalWords = b.u32(kPlaceableHeaderSize + 6);
    if ((type != 1 && type != 2) || headerWords != 9 || totalWords < 9) fail(kMetafileNotValid);
    if (!b.has(kPlaceableHeaderSize, totalWords * 2)) fail(kStreamReadError);
}

void checkEnhanced(const ByteView& b) {
    if (!b.has(0, kEnhancedHeaderMinimum)) fail(kStreamReadError);
    const std::uint64_t headerSize = b.u32(4);
    const std::uint64_t totalSize = b.u32(48);
    if (b.u32(40) != kEnhancedSignature || headerSize < kEnhancedHeaderMinimum || headerSize % 4 != 0 ||
        totalSize < headerSize) {
        fail(kMetafileNotValid);
    }
    if (!b.has(0, totalSize)) fail(kStreamReadError);
    // The records after the header must tile the rest exactly.
    for (std::uint64_t at = headerSize; at < totalSize;) {
        if (totalSize - at < 8) fail(kMetafileNotValid);
        const std::uint64_t size = b.u32(at + 4);
        if (size < 8 || size % 4 != 0 || size > totalSize - at) fail(kMetafileNotValid);
        at += size;
    }
}

void checkMetafile(const ByteView& b) {
    if (!b.has(0, 4)) fail(kStreamReadError);
    const std::uint32_t key = b.u32(0);
    if (key == kPlaceableKey) {
        checkPlaceable(b);
    } else if (key == kEnhancedHeaderType) {
        checkEnhanced(b);
    } else {
        fail(kMetafileNotValid);
    }
}

}  // namespace

PictureKind pictureKindFor(const std::string& fileName) {
    const std::string extension = extensionOf(fileName);
    const std::string lower = asciiLower(extension);
    for (const PictureExtension& known : kPictureExtensions) {
        if (lower == known.extension) return known.kind;
    }
    throw AppError("Unknown picture file extension (." + extension + ")");
}

void checkPictureContent(PictureKind kind, const std::string& bytes) {
    const ByteView view(bytes);
    switch (kind) {
        case PictureKind::Bitmap: checkBitmap(view); return;
        case PictureKind::Icon: checkIcon(view); return;
        case PictureKind::Metafile: checkMetafile(view); return;
        case PictureKind::Jpeg: checkJpegHeader(bytes); return;
    }
}

std::string undecodableText(PictureKind kind) {
    switch (kind) {
        case PictureKind::Bitmap: return kBitmapNotValid;
        case PictureKind::Icon: return kIconNotValid;
        case PictureKind::Metafile: return kMetafileNotValid;
        case PictureKind::Jpeg: break;
    }
    // The header was sound but no image came out of the system's decoder.
    return "JPEG error #" + std::to_string(jpegerror::NoImage);
}

bool isPlaceableMetafile(const std::string& bytes) {
    const ByteView b(bytes);
    return b.has(0, 4) && b.u32(0) == kPlaceableKey;
}

PlaceableFrame placeableFrame(const std::string& bytes) {
    const ByteView b(bytes);
    PlaceableFrame frame;
    if (!b.has(0, kPlaceableHeaderSize)) return frame;
    frame.width = std::abs(b.i16(10) - b.i16(6));
    frame.height = std::abs(b.i16(12) - b.i16(8));
    frame.unitsPerInch = static_cast<int>(b.u16(14));
    return frame;
}

PictureSize metafileSize(const std::string& bytes, int dpiX, int dpiY) {
    PictureSize size;
    if (isPlaceableMetafile(bytes)) {
        const PlaceableFrame frame = placeableFrame(bytes);
        size.width = scaled(frame.width, dpiX, frame.unitsPerInch);
        size.height = scaled(frame.height, dpiY, frame.unitsPerInch);
    } else {
        const ByteView b(bytes);  // the frame, left, top, right, bottom, in hundredths of a millimetre
        if (!b.has(24, 16)) return size;
        size.width = scaled(frameSpan(b, 24, 32), dpiX, kHundredthsOfMillimetrePerInch);
        size.height = scaled(frameSpan(b, 28, 36), dpiY, kHundredthsOfMillimetrePerInch);
    }
    if (size.width < 0) size.width = 0;
    if (size.height < 0) size.height = 0;
    return size;
}

PictureSize placeableExtent(const std::string& bytes) {
    const PlaceableFrame frame = placeableFrame(bytes);
    return PictureSize{scaled(frame.width, kHundredthsOfMillimetrePerInch, frame.unitsPerInch),
                       scaled(frame.height, kHundredthsOfMillimetrePerInch, frame.unitsPerInch)};
}

}  // namespace reelstart
