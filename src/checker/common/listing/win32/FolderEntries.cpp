#include "checker/common/FolderEntries.h"

#include <windows.h>

#include <system_error>

namespace reelstart::checker {

namespace fs = std::filesystem;

namespace {

// A symbolic link or a junction: what the walk of a disc does not follow, as a link natively.
bool linkTag(DWORD tag) { return tag == IO_REPARSE_TAG_SYMLINK || tag == IO_REPARSE_TAG_MOUNT_POINT; }

}  // namespace

// One search of the folder gives each name with its attributes (the standard library's iterator
// looks at every entry again here). A link is looked at once more, for its target.
std::vector<FolderEntry> folderEntries(const fs::path& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW found;
    const fs::path pattern = folder / L"*";
    // The plain search, which every Windows the checker runs on knows (Vista has neither the
    // basic information level nor the large fetch).
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return entries;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        FolderEntry entry;
        entry.path = folder / name;
        const DWORD attributes = found.dwFileAttributes;
        entry.link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && linkTag(found.dwReserved0);
        if (entry.link) {
            std::error_code kind;
            const fs::file_status target = fs::status(entry.path, kind);
            entry.folder = fs::is_directory(target);
            entry.file = fs::is_regular_file(target);
        } else {
            entry.folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            entry.file = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
        }
        entries.push_back(std::move(entry));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return entries;
}

}  // namespace reelstart::checker
