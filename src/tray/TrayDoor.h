#pragma once

#include <string>

#include "platform/Services.h"

namespace reelstart {

// Moves the disc tray from the state the small tray button shows: "e" = closed (the next press
// opens it), "c" = open (the next press closes it); returns the state after the press. A drive
// without a disc brings up no system error box, and a failure is ignored: the state toggles
// whether or not a tray moved. Any other state sends nothing and stays.
std::string toggleTray(MediaControl& media, const std::string& state);

// The tray command's text twin keeps its own wording: "Close" after "Eject", else "Eject".
const char* toggledEjectCaption(const std::string& caption);

}  // namespace reelstart
