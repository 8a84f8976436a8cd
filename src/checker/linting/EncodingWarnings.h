#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/linting/CheckPass.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// The titles' text encoding: titles saved as UTF-8 (shown as other characters on every Windows)
// are a warning, with the ANSI code pages that can hold them as the fix; titles beyond ASCII in
// an ANSI code page are a note naming the code pages on which they show as written.
std::vector<Warning> encodingWarnings(CheckPass& pass);

// A file saved as UTF-8 with a byte-order mark (text, as read): saved again as ANSI text, in the
// code page named when it holds the file, else in each code page that does; the file without
// its mark when the rest is no UTF-8. Each fix names its code page.
std::vector<Fix> byteOrderMarkFixes(const std::string& text, int codePage);
// What to do when none of those fixes holds.
std::string byteOrderMarkAdvice(const std::string& text, int codePage);

// A file saved as UTF-16 (Notepad's "Unicode"), of which the program reads only the bytes before
// the first zero: one warning for the whole file, whose fix saves it as ANSI text in a code page
// that holds it.
std::optional<Warning> utf16Warning(const CheckPass& pass);

}  // namespace reelstart::checker
