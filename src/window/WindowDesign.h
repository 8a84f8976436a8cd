#pragma once

// The main window's design, written down once: the window, the checker's explanation and its
// preview all read these. (The window class name is in WindowClass.h.)
namespace reelstart::design {

// The client size the window is built with, until the first layout sizes it around the picture.
inline constexpr int kWidth = 524;
inline constexpr int kHeight = 380;

// The layout never makes the window narrower than this, however small the picture.
inline constexpr int kMinimumWidth = 345;

// The title list's place in the window of design size. The first layout replaces its width and
// top; a window whose configuration cannot be read keeps them, an empty list behind the error box.
inline constexpr int kListLeft = 8;
inline constexpr int kListTop = 160;
inline constexpr int kListWidth = 345;
inline constexpr int kListHeight = 119;

// The layout's steps. The list lies this far below the picture and ends this far above the
// window's bottom edge.
inline constexpr int kListBelowPicture = 10;
inline constexpr int kListAboveBottom = 20;
// Where the text commands go unless the configuration places them: the height of the window
// reckoned with this allowance for a shown list, and the commands' top this far above its bottom;
// "Minimize" ending this far from the window's right edge.
inline constexpr int kListAllowance = 180;
inline constexpr int kCommandsAboveBottom = 140;
inline constexpr int kCommandsRightMargin = 20;
// Each visible text command below "Minimize" lies this far below the one above it, whatever the
// font's height.
inline constexpr int kCommandStep = 20;

// The status strip's height; it is docked along the window's bottom edge.
inline constexpr int kStatusStripHeight = 18;

// The width and height of the ellipses that round the window's corners.
inline constexpr int kCornerEllipse = 20;

// The text commands' column is clickable from the top of "Minimize" down to this far below the
// top of "Exit"; elsewhere a press on the window's body drags it.
inline constexpr int kCommandColumnBelowExit = 24;

}  // namespace reelstart::design
