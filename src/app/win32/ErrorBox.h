#pragma once

#include <functional>

#include "platform/Services.h"

namespace reelstart {

// Runs f; whatever it throws is shown in the error box, and the program carries on.
void reportErrors(Dialogs& dialogs, const std::function<void()>& f);

}  // namespace reelstart
