#pragma once

#include <cstddef>
#include <string>

#include "picture/JpegError.h"  // the JPEG error numbers of the texts

// What the program itself checks in a picture file before the system decodes it: the format
// chosen by the extension, and the structure that decides the user's text for a damaged file.
namespace reelstart {

enum class PictureKind { Bitmap, Icon, Metafile, Jpeg };

// The extensions of the picture files the program shows, without their dot, and the format each
// one names.
struct PictureExtension {
    const char* extension;
    PictureKind kind;
};
inline constexpr PictureExtension kPictureExtensions[] = {
    {"jpg", PictureKind::Jpeg}, {"jpeg", PictureKind::Jpeg},    {"bmp", PictureKind::Bitmap},
    {"ico", PictureKind::Icon}, {"wmf", PictureKind::Metafile}, {"emf", PictureKind::Metafile},
};

// The format for a file name's extension (one of kPictureExtensions), compared without regard to
// case. Throws AppError("Unknown picture file extension (.<ext>)") with the extension as
// written, without its dot (empty when the name has none).
PictureKind pictureKindFor(const std::string& fileName);

// Throws AppError with the user's text when the bytes are not a usable picture of that kind:
// "Bitmap image is not valid", "Icon image is not valid", "Metafile is not valid",
// "JPEG error #<n>" or "Stream read error" (the file ends before data its headers call for).
// Reads only inside the bytes and takes time linear in their number, whatever they hold.
void checkPictureContent(PictureKind kind, const std::string& bytes);

// The text for content that passed checkPictureContent but that the system could not decode.
std::string undecodableText(PictureKind kind);

// A metafile that starts with the placeable header (bounding box and units per inch) holds a
// Windows metafile; otherwise, once checked, it is an enhanced metafile.
bool isPlaceableMetafile(const std::string& bytes);

struct PlaceableFrame {
    int width = 0;  // in metafile units
    int height = 0;
    int unitsPerInch = 0;  // never 0 after the checks
};
// The frame of a placeable metafile that passed checkPictureContent.
PlaceableFrame placeableFrame(const std::string& bytes);

// Where the Windows metafile itself starts in a placeable metafile.
constexpr std::size_t kPlaceableHeaderSize = 22;

struct PictureSize {
    int width = 0;
    int height = 0;
};
// The natural size, in pixels on a screen of dpiX x dpiY dots per inch, of a metafile that passed
// checkPictureContent: a placeable one's frame at its units per inch, an enhanced one's frame in
// hundredths of a millimetre; never negative. Rounded as the system's MulDiv rounds.
PictureSize metafileSize(const std::string& bytes, int dpiX, int dpiY);
// A placeable metafile's frame in hundredths of a millimetre, the unit of a metafile picture's
// extent.
PictureSize placeableExtent(const std::string& bytes);

}  // namespace reelstart
