#pragma once
// The state every end-to-end case starts from, so that no case inherits what an earlier one
// left: no program started by the tests still running or showing a window or box, no mouse
// button or modifier key held, the cursor parked in the screen's corner away from every window.
#include <gtest/gtest.h>

#include <string>

namespace e2e {

// Brings the display to that state. What an earlier case left behind is cleaned up (processes
// ended, buttons and keys released) and then reported: throws E2eError naming it.
void startFromKnownState();

// A case that starts from the known state; the fixtures of the end-to-end cases derive from it.
class KnownStateCase : public ::testing::Test {
 protected:
  void SetUp() override { startFromKnownState(); }
};

}  // namespace e2e
