#include "checker/common/FolderEntries.h"

#include <system_error>

namespace reelstart::checker {

namespace fs = std::filesystem;

// The directory iterator keeps the type the listing gave with each entry, which its type queries
// answer from; only an entry of unknown type (a file system that lists none) is looked at.
std::vector<FolderEntry> folderEntries(const fs::path& folder) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        FolderEntry entry;
        entry.path = it->path();
        std::error_code kind;
        entry.link = it->is_symlink(kind);
        if (entry.link) {
            const fs::file_status target = it->status(kind);
            entry.folder = fs::is_directory(target);
            entry.file = fs::is_regular_file(target);
        } else {
            entry.folder = it->is_directory(kind);
            entry.file = it->is_regular_file(kind);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace reelstart::checker
