#pragma once

#include <filesystem>
#include <vector>

namespace reelstart::checker {

// An entry of a folder and what it is.
struct FolderEntry {
    std::filesystem::path path;
    bool folder = false;  // a folder or a link to one
    bool file = false;    // a regular file or a link to one
    bool link = false;
};

// The entries of a folder, in the order the system lists them; none when it cannot be read. Each
// entry's type comes with the listing where the system gives it (Linux's and Windows' listings
// do), without a call to the file system per entry: on a disc of ten thousand files such calls
// cost more than all the rest of a check, and a CD's more still. A link's target is looked at
// only for a link.
std::vector<FolderEntry> folderEntries(const std::filesystem::path& folder);

}  // namespace reelstart::checker
