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
//
// Windows reads the file as ANSI text in the PC's code page, or as UTF-16 LE when it starts with
// that byte-order mark; it knows no other mark. So a file saved as UTF-8 shows its letters beyond
// ASCII as others, a UTF-8 mark glues itself to the first line (a header there is lost), and a
// UTF-16 BE file is not read at all. Each of these is said as what Windows makes of the file.

// The program of the disc: "Reelstart.exe" at the root, else the only .exe there; nothing when
// the folder holds no program yet.
std::optional<std::string> discProgram(DiscFiles& disc);

// The label= of autorun.inf as Windows reads it; nothing when it sets none.
std::optional<std::u32string> autorunLabel(DiscFiles& disc);

// One warning for a missing or wrong autorun.inf (or for a program it names that is not on the
// disc yet), with the exact file to write as its fix: the file there with its wrong or missing
// lines made right, every other line kept byte for byte (and the author's label and action as
// text), or a new one. It is written in the file's own encoding when Windows reads that one (ANSI,
// UTF-16 LE with its mark); otherwise, and for a new file, as ANSI when it is all ASCII, else as
// UTF-16 LE with its mark, which every Windows reads in any script.
std::vector<Warning> autorunWarnings(DiscFiles& disc);

}  // namespace reelstart::checker
