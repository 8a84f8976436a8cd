#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reelstart::checker {

// A disc folder as it goes onto a disc: every file and folder with the name Windows will show
// (UTF-16, as Joliet records it) and the short name of the plain ISO 9660 directory that readers
// without Joliet see. Children are in the order Joliet sorts them, so the same folder always
// gives the same tree.
struct DiscEntry {
    std::filesystem::path host;  // where it lies on this machine
    std::u16string name;         // as Windows shows it; empty for the root
    std::string shortName;       // ISO 9660 level 1: "NAME.EXT;1" for a file, "NAME" for a folder
    bool folder = false;
    std::uint64_t size = 0;  // bytes of a file
    std::vector<DiscEntry> children;
};

struct DiscTree {
    DiscEntry root;
    std::int64_t newestFileTime = 0;  // seconds since 1970 (UTC) of the newest file (the folder's own time without one)
    std::uint64_t fileBytes = 0;
    int files = 0;
    int folders = 0;  // below the root
};

// What the formats hold: Joliet names of up to 64 UTF-16 units, paths of up to 240 bytes (120
// units, separators counted), files below 4 GiB (one extent of ISO 9660).
constexpr std::size_t kLongestName = 64;
constexpr std::size_t kLongestPath = 120;
constexpr std::uint64_t kLargestFile = 0xFFFFFFFFull;
constexpr std::size_t kMostFolders = 65535;  // the path table numbers folders in 16 bits

// Reads the folder into a tree. What the disc cannot hold (a file of 4 GiB or more, a name or path
// too long, a character Windows or Joliet does not allow in a name, two names that Windows takes
// for one, a link or device, an unreadable entry) is listed in problems, each with the disc path
// and what to do, and then there is no tree. codePage reads names that are not UTF-8 on this
// machine (a folder copied byte for byte from a disc written on Windows).
std::optional<DiscTree> readDiscTree(const std::filesystem::path& folder, int codePage,
                                     std::vector<std::string>& problems);

// The disc path of an entry as Windows shows it ("movies\Amélie.avi"), in UTF-8.
std::string discPathText(const std::u16string& path);

// UTF-16 names and labels as UTF-8 (utf16Of, in checker/common/TextEncoding.h, makes them).
std::string utf8OfUtf16(const std::u16string& text);

// The d-characters (A-Z, 0-9, _) of a text for ISO 9660's names, at most longest of them: letters
// in upper case, Latin letters without their accents, '_' for anything else.
std::string dCharacters(const std::u16string& text, std::size_t longest);

// Seconds since 1970 of a file's last write, exactly.
std::int64_t lastWriteSeconds(const std::filesystem::path& path);

}  // namespace reelstart::checker
