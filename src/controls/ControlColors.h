#pragma once

#include "platform/Color.h"

namespace reelstart {

// $E1EAEB, the flat controls' light face: a button under the cursor and the title list's items,
// unless the configuration sets the list's colour.
inline constexpr Color kFlatFaceColor = 0xE1EAEB;

}  // namespace reelstart
