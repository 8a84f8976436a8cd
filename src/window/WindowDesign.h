#pragma once

// The main window's design, written down once: the window, the checker's explanation and its
// preview all read these. (The window class name is in WindowClass.h.)
namespace reelstart::design {

// The client size the window is built with, until the first layout sizes it around the picture.
inline constexpr int kWidth = 524;
inline constexpr int kHeight = 380;

// The layout never makes the window narrower than this, however small the picture.
inline constexpr int kMinimumWidth = 345;

// The status strip's height; it is docked along the window's bottom edge.
inline constexpr int kStatusStripHeight = 18;

// The width and height of the ellipses that round the window's corners.
inline constexpr int kCornerEllipse = 20;

// The text commands' column is clickable from the top of "Minimize" down to this far below the
// top of "Exit"; elsewhere a press on the window's body drags it.
inline constexpr int kCommandColumnBelowExit = 24;

}  // namespace reelstart::design
