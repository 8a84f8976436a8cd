#pragma once

#include <string>

#include "platform/Services.h"

namespace reelstart {

// The disc tray as the program last moved it: closed at start-up (the next press opens it), open
// after a press (the next press closes it).
enum class TrayState { Closed, Open };

// The small tray button's caption for a state: "e" while closed, "c" while open.
const char* trayButtonCaption(TrayState state);

// What pressing the tray button does in a state, as a screen reader names it.
const char* trayActionName(TrayState state);

// Moves the disc tray from the state; returns the state after the press. A drive without a disc
// brings up no system error box, and a failure is ignored: the state toggles whether or not a
// tray moved.
TrayState toggleTray(MediaControl& media, TrayState state);

// The tray command's text twin keeps its own wording: "Close" after "Eject", else "Eject".
const char* toggledEjectCaption(const std::string& caption);

}  // namespace reelstart
