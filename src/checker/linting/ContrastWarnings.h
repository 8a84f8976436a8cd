#pragma once

#include <functional>
#include <vector>

#include "checker/linting/CheckPass.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// Contrast is measured as WCAG 2 defines it: the ratio of the relative luminances of the two
// colours, each plus 0.05, from 1:1 to 21:1. Text of the window's sizes (11 and 19 pixels, not
// bold) needs 4.5:1, WCAG 2's level AA for text below its "large" size.
constexpr double kMinimumContrast = 4.5;
double contrastRatio(std::uint32_t rgbA, std::uint32_t rgbB);  // 0xRRGGBB each

// Text that cannot be read against what lies under it: the status strip, the small buttons and
// the text commands (over the window's colour or the picture) in the text colour, the titles on
// the list's colour and the selected title on its colour. Over a picture, a command is hard to
// read when more than half of what lies under it falls short of the ratio.
std::vector<Warning> contrastWarnings(CheckPass& pass);

// The visible text commands, where the window has them now, can each be read: no more than half
// of what lies under it falls short of the ratio.
bool commandsReadable(CheckPass& pass);
// The same question, asked again and again as the commands are moved over one pass's picture:
// the picture's pixels are judged against the text colour once, on the first ask.
std::function<bool()> commandsReadableTest(CheckPass& pass);

}  // namespace reelstart::checker
