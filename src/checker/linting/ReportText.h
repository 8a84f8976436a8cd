#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "checker/common/CodePages.h"
#include "checker/linting/CheckRun.h"
#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// What a line did, in words: 'title "Film one", path "E:\movies\one.avi" (drive repaired)'.
std::string describeLine(const LineRecord& line, int stoppedAt);

// The line-by-line table: number, text, section in force, effect.
// Text beyond ASCII is shown as the code page reads it (none: as it is), so that the columns line up.
void printLines(std::ostream& out, const std::vector<LineRecord>& lines, const CodePage* page = nullptr);

// "Configuration.ini:12: warning: ..." per warning ("note:" for notes; no line number for the file
// as a whole, and the file's own name for autorun.inf).
void printWarnings(std::ostream& out, const std::vector<Warning>& warnings, const CodePage* page = nullptr);

// The movies, the start-up, the commands, the window's size and the places of its parts.
void printOutcome(std::ostream& out, CheckRun& run);

}  // namespace reelstart::checker
