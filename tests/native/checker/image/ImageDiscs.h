#pragma once

// Disc folders that an image must carry whole, shared by the native tests and the Windows
// checker's test, which must write the same bytes from them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace reelstart::checker::test {

// Files by disc path ('/' between folders, names in UTF-8) and their bytes.
using DiscContents = std::vector<std::pair<std::string, std::string>>;

// Bytes of every value, so that a byte dropped or changed anywhere shows.
inline std::string patternBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    std::uint32_t x = seed * 2654435761u + 1;
    for (char& c : bytes) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 16);
    }
    return bytes;
}

// A disc with accented and Cyrillic names, a name in Greek and one beyond U+FFFF, names that fold
// to the same short name, a deep folder, an empty file and files of every length around a sector.
inline DiscContents namesDisc() {
    return {
        {"autorun.inf", "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=F\xeates de No\xebl\r\n"},
        {"Reelstart.exe", patternBytes(2048, 1)},
        {"Configuration.ini", "[Movies]\r\nAm\xe9lie=films\\Am\xe9lie.avi\r\n"},
        {u8"films/Amélie.avi", patternBytes(2049, 2)},
        {u8"films/Ёжик в тумане.avi", patternBytes(2047, 3)},
        {u8"films/Ωmega.mkv", patternBytes(1, 4)},
        {u8"films/Film one.avi", patternBytes(4096, 5)},
        {u8"films/Film_one.avi", patternBytes(5000, 6)},
        {u8"films/\U0001F3AC clapper.txt", "x"},
        {u8"Съёмки/Дубль 1/Сцена.txt", "scene"},
        {"empty.txt", ""},
        {"a/b/c/d/e/f/g/h/i/j/deep.txt", patternBytes(300, 7)},
        {"no extension", patternBytes(10, 8)},
        {"several.dots.in.name.jpeg", patternBytes(100, 9)},
    };
}

inline void writeDisc(const std::filesystem::path& folder, const DiscContents& files) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        const auto path = folder / std::filesystem::u8path(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
}

// The time the shared discs are written with (SOURCE_DATE_EPOCH): 2024-05-17 12:34:56 UTC.
constexpr const char* kFixedTime = "1715949296";

// The fingerprint of namesDisc's image at kFixedTime: the native checker's test pins it, and the
// Windows checker's test (tests/wine/checker/ImageTest.cpp) finds the same, so both write the very
// same bytes. A change of the image's layout changes it in both.
constexpr std::uint64_t kNamesDiscFingerprint = 4050252327714238048ull;

// FNV-1a, 64 bits: a short fingerprint of an image's bytes.
inline std::uint64_t fingerprint(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::uint64_t h = 14695981039346656037ull;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h = (h ^ static_cast<unsigned char>(buffer[i])) * 1099511628211ull;
        }
    }
    return h;
}

}  // namespace reelstart::checker::test
