#pragma once

#include <cstddef>
#include <string>

// What the program itself checks in a picture file before the system decodes it: the format
// chosen by the extension, and the structure that decides the user's text for a damaged file.
namespace reelstart {

enum class PictureKind { Bitmap, Icon, Metafile, Jpeg };

// The format for a file name's extension, compared without regard to case: bmp, ico, wmf, emf,
// jpg, jpeg. Throws AppError("Unknown picture file extension (.<ext>)") with the extension as
// written, without its dot (empty when the name has none).
PictureKind pictureKindFor(const std::string& fileName);

// Throws AppError with the user's text when the bytes are not a usable picture of that kind:
// "Bitmap image is not valid", "Icon image is not valid", "Metafile is not valid",
// "JPEG error #<n>" or "Stream read error" (the file ends before data its headers call for).
// Reads only inside the bytes and takes time linear in their number, whatever they hold.
void checkPictureContent(PictureKind kind, const std::string& bytes);

// The text for content that passed checkPictureContent but that the system could not decode.
std::string undecodableText(PictureKind kind);

// JPEG error numbers used here: those of the classic IJG decoder (release 6) for the same fault.
namespace jpegerror {
constexpr int ArithmeticCoding = 1;  // arithmetic-coded image: the decoder has no such coding
constexpr int BadComponentId = 5;
constexpr int BadHuffmanTable = 8;
constexpr int BadLength = 11;  // a marker segment's length does not fit its contents
constexpr int BadMcuSize = 13;
constexpr int BadPrecision = 15;
constexpr int BadProgression = 16;
constexpr int BadSampling = 18;
constexpr int ComponentCount = 26;
constexpr int DhtIndex = 30;
constexpr int DqtIndex = 31;
constexpr int EmptyImage = 32;
constexpr int FractionalSampling = 38;
constexpr int ImageTooBig = 41;
constexpr int InputEmpty = 42;
constexpr int NoHuffmanTable = 50;
constexpr int NoImage = 51;  // also the text for a file the system could not decode
constexpr int NoQuantTable = 52;
constexpr int NoSoi = 53;  // "not a JPEG file"
constexpr int SofDuplicate = 58;
constexpr int SofUnsupported = 60;
constexpr int SoiDuplicate = 61;
constexpr int SosNoSof = 62;
constexpr int UnknownMarker = 68;
}  // namespace jpegerror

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
constexpr std::size_t placeableHeaderSize = 22;

}  // namespace reelstart
