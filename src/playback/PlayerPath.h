#pragma once

#include <string>

#include "platform/Services.h"

namespace reelstart {

// Finds the MicroDVD player's executable: from the player's own registry entry, then from the
// place remembered on an earlier run (this machine's, then this user's), and finally by asking
// the user once and remembering the answer. What it returns may not exist: the bare name when
// the user typed one that does not, empty when the user cancelled.
std::string resolvePlayerPath(Registry& registry, Dialogs& dialogs, FileSystem& files);

}  // namespace reelstart
