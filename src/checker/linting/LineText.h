#pragma once

#include <string>

// The text of a line as the checker compares it: without its blanks, and without the byte-order
// mark a file saved as UTF-8 starts with.
namespace reelstart::checker {

std::string trimBlanks(const std::string& text);     // blanks and tabs at both ends
std::string squeezeBlanks(const std::string& text);  // every blank and tab removed
bool startsWithByteOrderMark(const std::string& text);
std::string withoutByteOrderMark(const std::string& text);

}  // namespace reelstart::checker
