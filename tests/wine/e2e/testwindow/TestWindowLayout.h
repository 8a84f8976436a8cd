#pragma once
// Where things are on the driver's test window (testwindow/TestWindowMain.cpp), for the window
// itself and for the tests that drive it.
#include <windows.h>

namespace testwindow {

constexpr char kClassName[] = "E2eTestWindow";
constexpr char kTitle[] = "E2E Test Window";
constexpr RECT kPlace{100, 120, 400, 320};  // on the screen
constexpr int kCorner = 20;                 // width and height of the corner ellipses
constexpr RECT kGreen{250, 10, 290, 40};    // clickable; a release here shows a message box
constexpr RECT kYellow{10, 60, 60, 160};    // clickable; releases are logged
constexpr COLORREF kRed = RGB(200, 30, 40);     // left half
constexpr COLORREF kBlue = RGB(30, 60, 200);    // right half
constexpr COLORREF kGreenColor = RGB(40, 180, 60);
constexpr COLORREF kYellowColor = RGB(230, 210, 40);
constexpr char kBoxText[] = "You pressed the green square.";
constexpr char kStartBoxText[] = "Cannot open file Configuration.ini.";
constexpr int kEscapeExitCode = 7;

}  // namespace testwindow
