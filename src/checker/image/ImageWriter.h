#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "checker/image/IsoLayout.h"

namespace reelstart::checker {

// Why the image may not be written under that name; empty when it may. Never inside the folder
// it images (it would image itself), never over a folder, and over an existing file only when it
// is an ISO 9660 image itself (an earlier image of the disc, which replacing is for): replacing
// then becomes true, for the report to say so.
std::string imageTargetProblem(const std::filesystem::path& target, const std::filesystem::path& folder,
                               bool& replacing);

// Told the bytes written so far and the image's size, now and then.
using ImageProgress = std::function<void(std::uint64_t done, std::uint64_t total)>;

// Writes the image as a stream, one piece of a file at a time (never a whole movie in memory): to
// "<target>.unfinished" beside the target, renamed to the target only when whole, so an
// interrupted or failed run leaves nothing under the target's name (and removes the unfinished
// file where it can: Ctrl+C ends the copy after the piece being copied). A file that changed size
// since the folder was read fails the run. Empty on success, else what went wrong.
std::string writeImage(const IsoLayout& layout, const std::filesystem::path& target, const ImageProgress& progress);

// The name written to until the image is whole.
std::filesystem::path unfinishedName(const std::filesystem::path& target);

}  // namespace reelstart::checker
