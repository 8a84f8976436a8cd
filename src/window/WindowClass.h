#pragma once

namespace reelstart {

// The system window class the main window registers. Outside programs (and the end-to-end tests,
// which keep their own copy as an outside program would) find the window by it, so it keeps its
// first name.
inline constexpr char kMainWindowClass[] = "TMainForm";

}  // namespace reelstart
