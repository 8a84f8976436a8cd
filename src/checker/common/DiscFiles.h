#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checker/common/CodePages.h"
#include "platform/Services.h"

namespace reelstart::checker {

// The disc as the program would see it: the disc folder is both the current directory and the
// root of the program's drive. A name as the program would pass it to the system ("E:\a\b",
// "\a\b", "a\b"), in the ANSI code page of a Windows set to the given one, is mapped into the
// folder, matching file names by their characters without regard to case as Windows does,
// whatever the encoding of the folder's names on this machine; other drives and network paths
// do not exist. The names it gives back are in that code page too. Nothing in the folder makes
// it throw but readTextFile, as the program's file system does.
class DiscFiles : public FileSystem {
public:
    DiscFiles(std::filesystem::path folder, char drive, int codePage = 1252);
    // Another reading of the same disc folder, in the given code page, without the substitutes:
    // in the same code page it shares the folder listings already made, so that the disc is
    // walked once however many copies read it.
    DiscFiles(const DiscFiles& disc, int codePage);

    const std::filesystem::path& folder() const { return folder_; }
    char drive() const { return drive_; }
    int codePage() const { return page_->number; }

    // An existing file that is not a directory; a name with wildcards in its last part exists
    // when the first matching entry (in name order) is a file.
    bool fileExists(const std::string& name) override;
    // Throws AppError("Cannot open file <name>") when the name is no readable file.
    std::string readTextFile(const std::string& name) override;

    // Where an existing entry (file or folder) of that name lies in the disc folder.
    std::optional<std::filesystem::path> hostPath(const std::string& name) const;
    // The whole content of an existing file.
    std::optional<std::string> readBytes(const std::string& name) const;
    // Disc-relative names ("movies\One.avi") of the files whose name equals fileName without
    // regard to case, searched at most a few levels deep, in name order.
    std::vector<std::string> findByFileName(const std::string& fileName) const;

    // Every file of the disc, disc-relative ("movies\One.avi"), at most a few levels deep, in name
    // order; a file whose name the code page cannot hold is left out, as the program cannot name it.
    const std::vector<std::string>& allFiles() const;
    // Files named stem plus an extension ("two" -> "movies\two.avi"), without regard to case.
    std::vector<std::string> findByStem(const std::string& stem) const;

    // From now on the file of that name (made if missing) reads as these bytes; nothing is written.
    // The checker reads a fixed copy of the disc this way.
    void substitute(const std::string& name, std::string bytes);
    // The names at the root of the disc folder (files and folders), in name order, but those the
    // code page cannot hold.
    std::vector<std::string> rootNames() const;

private:
    struct Entry;
    struct Listing;
    struct Snapshot;

    std::filesystem::path folder_;
    char drive_;
    const CodePage* page_;
    // The folders listed so far and the index of every file, shared by the copies in this code
    // page. The disc folder is read as it was when first listed.
    std::shared_ptr<Snapshot> snapshot_;
    // Substituted files by their upper-cased path parts joined with "\".
    std::vector<std::pair<std::u32string, std::string>> substitutes_;
    const std::string* substituteFor(const std::string& name) const;
    std::optional<std::vector<std::u32string>> partsOf(const std::string& name) const;
    struct Found {
        std::filesystem::path path;
        bool folder;
        bool file;
    };
    const Entry* childNamed(const std::filesystem::path& folder, const std::u32string& part) const;
    std::optional<Found> find(const std::vector<std::u32string>& parts) const;
    const Listing& listing(const std::filesystem::path& folder) const;
    void walk(const std::filesystem::path& folder, const std::optional<std::string>& prefix, int depth,
              int& seen) const;
};

// Splits a name the way the system normalizes it before looking it up: separators "\" and "/",
// "." and ".." parts resolved (never above the root), the trailing blanks and periods of the last
// part removed. Empty when the name is not on the disc's drive or cannot be a file name.
std::optional<std::vector<std::u32string>> discPathParts(const std::u32string& name, char drive);

}  // namespace reelstart::checker
