#pragma once

#include <vector>

#include "checker/common/DiscFiles.h"
#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// Looks at every line for near misses of the language: headers, options, colour and [TextPos]
// keys spoilt by blanks, unknown words, values that are not colours or numbers, settings in the
// wrong section or before the first header, movie lines without "." or without "=", movie and
// picture files that are not on the disc, pictures the program cannot load.
std::vector<Warning> lineWarnings(const std::vector<LineRecord>& lines, DiscFiles& disc);

}  // namespace reelstart::checker
