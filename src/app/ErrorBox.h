#pragma once

#include <functional>

#include "platform/Services.h"

namespace reelstart {

// What the error box says when memory ran out: the program's own words, not the C++ library's.
extern const char* const kOutOfMemoryMessage;

// Runs f; whatever it throws is shown in the error box, and the program carries on.
void reportErrors(Dialogs& dialogs, const std::function<void()>& f);

}  // namespace reelstart
