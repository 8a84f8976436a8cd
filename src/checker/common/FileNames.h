#pragma once

#include <filesystem>
#include <string>

#include "checker/common/CodePages.h"

namespace reelstart::checker {

// The program passes file names to the system in the ANSI code page; the system turns them into
// Unicode and compares them with the disc's names without regard to case. These functions do
// the same with the disc folder's real names, whatever their encoding on this machine.

// A character as the system compares file names: its upper case, for the scripts of the Windows
// code pages (Latin, Greek, Cyrillic, Armenian and full-width Latin); any other is itself.
char32_t fileNameUpper(char32_t c);
// Equal without regard to case, as the system compares file names.
bool sameFileName(const std::u32string& a, const std::u32string& b);
// True when name matches pattern with "*" and "?" wildcards, without regard to case.
bool wildcardMatch(const std::u32string& pattern, const std::u32string& name);

// The name of an entry of the disc folder (its last part) in characters. On Windows the system
// gives them; elsewhere the bytes are read as UTF-8 when they are, else in the code page (a
// folder copied byte for byte from a disc written on Windows).
std::u32string hostFileName(const std::filesystem::path& entry, const CodePage& page);

}  // namespace reelstart::checker
