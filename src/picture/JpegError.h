#pragma once

// The JPEG decoder's errors: the numbers of the classic IJG decoder (release 6) for the same
// fault, shown to the user as "JPEG error #<n>".
namespace reelstart {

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
constexpr int EoiExpected = 35;  // a further scan after one that held the whole picture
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

// Throws AppError("JPEG error #<number>").
[[noreturn]] void throwJpegError(int number);

}  // namespace reelstart
