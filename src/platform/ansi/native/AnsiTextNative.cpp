#include "platform/AnsiText.h"

namespace reelstart {

namespace {

// Windows-1252 lower-casing: ASCII letters, the Latin-1 capitals (not the multiplication sign)
// and the four capitals that code page places in 0x80-0x9F.
unsigned char lowerByte(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
        case 0x8A: return 0x9A;
        case 0x8C: return 0x9C;
        case 0x8E: return 0x9E;
        case 0x9F: return 0xFF;
        default: return c;
    }
}

}  // namespace

std::string ansiLower(const std::string& text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(lowerByte(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace reelstart
