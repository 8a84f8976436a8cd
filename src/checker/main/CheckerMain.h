#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checker/common/CheckerPlatform.h"

// The platform of this build of ReelstartCheck: the native one (software canvas) or the Windows
// one (the program's own GDI drawing and picture loading).
std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform();

// The command line's arguments after the program's name, in UTF-8: on Windows taken from the wide
// command line, so that a folder named in any script arrives whole.
std::vector<std::string> commandLineArguments(int argc, char** argv);
// Has the report's UTF-8 shown as its letters where it goes to a console window (on Windows, whose
// consoles show another code page); a pipe or a file gets the bytes as they are.
void writeTextToConsoleAsShown();
// The columns of the console window the report (or, errors, the error text) goes to, for lines
// that fit it; nothing when it goes to a pipe or a file, which get the lines as they are.
std::optional<int> consoleColumns(bool errors);
// Whether the checker has a console window of its own, opened for it alone (a folder dropped onto
// ReelstartCheck.exe in Explorer), which closes the moment it ends; never natively.
bool startedInOwnConsole();
// The user's desktop folder (UTF-8), where a preview goes that has no place beside its folder (a
// dropped drive's root); nothing natively.
std::optional<std::string> desktopFolder();
// Asks a question of a console window of its own and waits for 'y' or 'n' (Escape is 'n'); false
// where nobody can answer.
bool askYesNo(std::ostream& out, const std::string& question);
// Asks for a key and waits for it, so that such a window stays until the report is read.
void waitForKeyBeforeClosing(std::ostream& out);
