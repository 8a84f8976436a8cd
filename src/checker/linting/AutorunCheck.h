#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/common/DiscFiles.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// autorun.inf at the disc's root, read as Windows reads it (an INI file: section and key names
// in any case, blanks around keys and values ignored, ';' comments, the first of a key counts):
// [autorun] with open= naming the program on the disc (a path from the root, then any
// parameters), icon= naming a file on the disc (",n" picks an icon in it) and label= set.

// The program of the disc: "Reelstart.exe" at the root, else the only .exe there; nothing when
// the folder holds no program yet.
std::optional<std::string> discProgram(DiscFiles& disc);

// autorun.inf as it should be: the file there with its wrong or missing lines made right (other
// lines kept), or a new one. label is used when the file sets none.
std::string correctedAutorun(DiscFiles& disc, const std::string& label);

// The label= of autorun.inf, as written (in the disc's code page); nothing when it sets none.
std::optional<std::string> autorunLabel(DiscFiles& disc);

// One warning for a missing or wrong autorun.inf, with the exact file to write as its fix; a note
// when the folder holds no program yet.
std::vector<Warning> autorunWarnings(DiscFiles& disc);

}  // namespace reelstart::checker
