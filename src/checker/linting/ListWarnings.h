#pragma once

#include <vector>

#include "checker/linting/CheckPass.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// What the title list hides: scroll arrows that do not show on the window's colour while titles
// lie beyond its last row, and titles wider than its rows, which it cuts.
std::vector<Warning> listWarnings(CheckPass& pass);

// Graphics that tell something (the list's arrows) need WCAG 2's non-text contrast of 3:1.
constexpr double kMinimumGraphicContrast = 3.0;

}  // namespace reelstart::checker
