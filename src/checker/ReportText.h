#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "checker/CheckRun.h"
#include "checker/LineRecord.h"
#include "checker/Warning.h"

namespace reelstart::checker {

// What a line did, in words: 'title "Film one", path "E:\movies\one.avi" (drive repaired)'.
std::string describeLine(const LineRecord& line, int stoppedAt);

// The line-by-line table: number, text, section in force, effect.
void printLines(std::ostream& out, const std::vector<LineRecord>& lines);

// "Configuration.ini:12: warning: ..." per warning.
void printWarnings(std::ostream& out, const std::vector<Warning>& warnings);

// The movies, the start-up, the commands, the window's size and the places of its parts.
void printOutcome(std::ostream& out, CheckRun& run);

}  // namespace reelstart::checker
