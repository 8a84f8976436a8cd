#pragma once

#include <vector>

#include "checker/linting/CheckPass.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// The titles' text encoding: titles saved as UTF-8 (shown as other characters on every Windows)
// are a warning, with the ANSI code pages that can hold them as the fix; titles beyond ASCII in
// an ANSI code page are a note naming the code pages on which they show as written.
std::vector<Warning> encodingWarnings(CheckPass& pass);

}  // namespace reelstart::checker
