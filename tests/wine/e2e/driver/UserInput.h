#pragma once
// Real mouse and keyboard input through SendInput, delivered by the system to whatever window
// is under the cursor or has the focus, exactly as a user's input would be.
//
// The mouse is aimed at a Spot: a point of the window the input is meant for. The driver turns
// it into a screen point only when it sends the input, so the point follows the window wherever
// it is by then, and it refuses, naming the point, the window and what is wrong, to aim at a
// spot off the screen, outside the window's visible shape, on a window that is hidden,
// minimized or gone, or under another window. A stray press never lands somewhere else.
#include <windows.h>

#include <string>

namespace e2e {

enum class MouseButton { Left, Right, Middle };

// A point of a top-level window (the program's window, one of its boxes or menus), relative to
// the window's top-left corner. The program's window has no frame, so these are also its
// client coordinates.
struct Spot {
  HWND window;
  int x, y;
};

// The spot of `window` that lies at a screen point now, e.g. the middle of a dialog's control.
Spot spotAtScreen(HWND window, POINT screenPoint);
// The spot's screen point now; throws E2eError when the spot cannot be hit (see above).
POINT aim(const Spot& spot);
// "(x, y)" and "window 0x… (class, "title") at (l, t)-(r, b)", for messages.
std::string pointText(POINT p);
std::string windowDescription(HWND window);

// Puts the cursor on a screen point and checks that the system has it there; for places that
// are not meant to be clicked (a hit-test question, a place away from every window).
void placeCursor(POINT screenPoint);
// Moves the cursor to the spot and sends the mouse move a real mouse would.
void mouseMove(const Spot& spot);
// Presses or releases a button where the driver last put the cursor (the event carries the
// place, so nothing that moved the cursor in between can send it elsewhere).
void mouseDown(MouseButton button = MouseButton::Left);
void mouseUp(MouseButton button = MouseButton::Left);
// Moves there, presses and releases.
void click(const Spot& spot, MouseButton button = MouseButton::Left);
// Two clicks at one place well within the system's double-click time.
void doubleClick(const Spot& spot);
// A double click handed to the system in one go, as a very quick hand would make it.
void quickDoubleClick(const Spot& spot);
// Presses at the spot, moves by (dx, dy) in small steps (the window may follow, as when it is
// dragged by its body), releases. The end must be on the screen.
void drag(const Spot& from, int dx, int dy);
// Wheel notches at a spot: positive turns away from the user (scrolls up), negative toward.
void wheel(const Spot& spot, int notches);
// Parks the cursor in the screen's top-left corner, where the tests put no window.
void moveAway();
// Lets go of any mouse button or modifier key still held, e.g. by a case that failed half-way
// through a drag; returns what was held ("left button, Shift"), empty when nothing was.
std::string releaseEverything();

void keyDown(WORD virtualKey);
void keyUp(WORD virtualKey);
void keyPress(WORD virtualKey);

}  // namespace e2e
