#pragma once

#include <ostream>
#include <string>

#include "checker/common/DiscFiles.h"

namespace reelstart::checker {

// Writes the disc folder as an ISO 9660 image with Joliet names (ReelstartCheck --image FILE):
// refuses, before anything is written, a place inside the folder or over a file that is no disc
// image, and a folder the formats cannot hold (each entry named, with what to do); shows its
// progress on a console; then says what was written and how it fits a CD or DVD. The label is
// autorun.inf's label=, else the folder's name; every date is the newest file's, or
// SOURCE_DATE_EPOCH's when set. Returns 0 when written, else the checker's exit status for it.
int writeDiscImage(DiscFiles& disc, const std::string& target, std::ostream& out, std::ostream& err, bool quiet);

// Where the image of a dropped folder goes: "<folder>.iso" beside it; empty for a drive's root.
std::string imageBesideFolder(const std::string& folder);

}  // namespace reelstart::checker
