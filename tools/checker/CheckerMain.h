#pragma once

#include <memory>
#include <string>
#include <vector>

#include "checker/common/CheckerPlatform.h"

// The platform of this build of ReelstartCheck: the native one (software canvas) or the Windows
// one (the program's own GDI drawing and picture loading).
std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform();

// The command line's arguments after the program's name, in UTF-8: on Windows taken from the wide
// command line, so that a folder named in any script arrives whole.
std::vector<std::string> commandLineArguments(int argc, char** argv);
