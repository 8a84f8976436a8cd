#pragma once

#include <filesystem>
#include <string>

namespace reelstart::checker {

// Writes bytes to a file named in UTF-8; empty on success, else what went wrong.
std::string writeBinaryFile(const std::string& path, const std::string& bytes);

// Writes bytes as the file of that name in a folder (the author's only copy of a disc): through a
// new file beside it, renamed over the old one, so that a failure midway leaves the old file
// whole and a second hard link to it (a file outside the folder) keeps its bytes. It changes
// nothing, and says why, when the entry is a link (it could lead out of the folder), anything but
// a regular file, or a file marked read-only. Empty on success.
std::string replaceFileInFolder(const std::filesystem::path& folder, const std::filesystem::path& name,
                                const std::string& bytes);

// Why the checker writes no file at that path (a link, a folder, no regular file, a read-only
// file), ending in "nothing was changed"; empty when it may (a regular file, or nothing yet).
std::string whyNotReplaceable(const std::filesystem::path& path);

// A name in the folder that nothing has yet, "<stem><suffix>" or, when that is taken,
// "<stem> (2)<suffix>", "<stem> (3)<suffix>" and on; a dangling link takes its name too.
std::filesystem::path freeName(const std::filesystem::path& folder, const std::string& utf8Stem,
                               const std::string& utf8Suffix);

}  // namespace reelstart::checker
