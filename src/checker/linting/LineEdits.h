#pragma once

#include <string>
#include <vector>

#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// Fixes that change Configuration.ini's lines, and how a line number moves when they are made.

// The line replaced by text; worded "write 'text'" unless a wording is given.
Fix replaceLine(int line, const std::string& text, std::string wording = "");
// The line removed.
Fix removeLine(int line, std::string wording = "remove the line");
// Lines put in before a line (one past the last: at the end).
Fix insertLines(int before, std::vector<std::string> lines, std::string wording);

// A line put under a section's header, or the header and the line at the end of the file when
// there is no such section.
Fix addUnder(const std::vector<LineRecord>& lines, Section section, const std::string& text, std::string wording);

// The lines with the edits made, all numbered as in the lines given.
std::vector<std::string> applyEdits(const std::vector<std::string>& lines, const std::vector<LineEdit>& edits);
// The lines joined with CR LF, as a Windows editor saves them.
std::string joinLines(const std::vector<std::string>& lines);

// The number an unchanged line has after the edits, 0 for a line they removed. Lines the edits put
// in have no number before them; oldLineOf gives 0 for them, and for 0 (the whole file) 0.
int newLineOf(int oldLine, const std::vector<LineEdit>& edits);
int oldLineOf(int newLine, const std::vector<LineEdit>& edits);

}  // namespace reelstart::checker
