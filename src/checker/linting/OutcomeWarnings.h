#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checker/common/InertServices.h"
#include "checker/linting/CommandReach.h"
#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"
#include "window/MainWindow.h"

namespace reelstart::checker {

// Mistakes seen only in the loaded window: "showlist" with fewer than two movies, "Play" with no
// movie, "debugmode" left on, the MicroDVD player asked for at start-up, text commands that cannot be clicked where
// they are (under the list or the strip, outside the window, outside the column the window keeps clickable). Each is
// reported against the line that caused it. Nothing is said about the window when the loading ended early.
// `readable` tells whether the visible commands can be read where the window has them now; places
// offered for commands that cannot be clicked are places where they can also be read.
std::vector<Warning> outcomeWarnings(MainWindow& window, OffscreenFrame& frame, const std::vector<LineRecord>& lines,
                                     bool loadEndedEarly, const std::optional<std::string>& playError,
                                     const Happenings& startup, const std::function<bool()>& readable);

// The [TextPos] lines that put the commands at a place: the existing ones changed, or a section
// added; `purpose` ends the wording ("where they can be clicked").
Fix textPlaceFix(const std::vector<LineRecord>& lines, const TextPlace& place, const std::string& purpose);

}  // namespace reelstart::checker
