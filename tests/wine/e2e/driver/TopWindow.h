#pragma once
// A top-level window of the program under test, seen from outside as a user and the system see
// it: place and size on the screen, visible shape (window region), hit-test answers.
#include <windows.h>

#include <string>
#include <vector>

#include "driver/UserInput.h"

namespace e2e {

// Top-level windows of a process, optionally only those of one window class, in Z order.
std::vector<HWND> topWindowsOf(DWORD pid, const std::string& className = "");

std::string windowClassName(HWND window);

// Where a window of this size stands when a program centres it on the screen: its top-left
// corner, never left of or above the screen's edge.
POINT centredOnScreen(int width, int height);
std::string windowText(HWND window);

class TopWindow {
 public:
  explicit TopWindow(HWND window) : window_(window) {}

  HWND handle() const { return window_; }
  std::string className() const { return windowClassName(window_); }
  std::string title() const { return windowText(window_); }
  bool exists() const { return IsWindow(window_) != FALSE; }
  bool visible() const { return IsWindowVisible(window_) != FALSE; }
  bool minimized() const { return IsIconic(window_) != FALSE; }

  // Place and size on the screen.
  RECT rect() const;
  int width() const;
  int height() const;
  // A point given relative to the window's top-left corner, in screen coordinates. The program's
  // window has no frame, so this is also client-area coordinates there.
  POINT toScreen(int x, int y) const;
  // The same point as a place to aim the mouse at (see UserInput.h).
  Spot spot(int x, int y) const { return Spot{window_, x, y}; }

  // The window region (relative to the window's top-left corner), as set with SetWindowRgn.
  bool hasRegion() const;
  // Whether the visible shape covers a point given relative to the window's top-left corner;
  // without a region the whole window rectangle counts.
  bool regionContains(int x, int y) const;
  RECT regionBox() const;

  // Moves the cursor to a point given relative to the window's top-left corner (it may lie
  // outside the window, not outside the screen) and asks the window's procedure what is there
  // (WM_NCHITTEST), as the system does when the mouse moves; returns HTCLIENT, HTCAPTION, ...
  LRESULT hitTest(int x, int y) const;

  // Waits until the window's top-left corner stands at a screen point; the failure says where
  // it stands instead.
  void waitUntilAt(POINT topLeft, DWORD timeoutMs) const;
  // Waits until the screen shows what the window has drawn: under Wine a window's drawing
  // reaches the screen a moment after the program has painted, later still on a busy machine.
  // Drawn means the window's part of the screen is no longer the empty screen's black and
  // looks the same twice in a row.
  void waitUntilDrawn(DWORD timeoutMs) const;
  // Brings the window to the foreground so that key presses reach it.
  void activate() const;
  // Waits until the window's thread has handled everything queued, its painting included.
  void waitUntilIdle(DWORD timeoutMs) const;
  void waitUntilGone(DWORD timeoutMs) const;
  void waitUntilMinimized(DWORD timeoutMs) const;
  // Asks the window to close (WM_CLOSE), as the system's close command would.
  void close() const;

 private:
  HWND window_;
};

}  // namespace e2e
