#pragma once

#include <memory>

#include "checker/common/CheckerPlatform.h"

// The platform of this build of ReelstartCheck: the native one (software canvas) or the Windows
// one (the program's own GDI drawing and picture loading).
std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform();
