#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/common/InertServices.h"
#include "window/MainWindow.h"

namespace reelstart::checker {

// Why a pixel of a text command does not click it.
enum class Blocker { OutsideWindow, OutsideOutline, UnderList, UnderStrip, DragArea };

// Where a user can click a visible text command: every pixel inside its one-pixel edge is asked
// of the program's own hit test (which keeps a column derived from "Minimize" clickable and drags
// the window elsewhere) and of the window's stacking of controls.
struct CommandReach {
    const TextLabel* label = nullptr;
    int pixels = 0;
    int blocked = 0;
    std::vector<Blocker> blockers;  // each reason once, in the order met
};

// The visible text commands, top to bottom: "Minimize", "Eject", "Play", "Exit".
std::vector<const TextLabel*> visibleCommands(const MainWindow& window);
std::vector<CommandReach> commandReach(MainWindow& window, OffscreenFrame& frame);

// [TextPos] tops (and lefts, or -1 to leave it computed) at which every visible command can be
// clicked, found by laying the window out again, top first; at most `most`, each a stack of
// commands below the one before. The window is put back as it was.
struct TextPlace {
    int top = -1;
    int left = -1;
};
// `wanted`, when given, is asked of each place too (the window laid out there): the commands must
// also be readable there. Lefts are tried from the one written (or computed) across the window,
// as far as the smallest screen shows it.
std::vector<TextPlace> clickableTextPlaces(MainWindow& window, OffscreenFrame& frame, std::size_t most,
                                           const std::function<bool()>& wanted = {});

}  // namespace reelstart::checker
