#pragma once
// Real mouse and keyboard input through SendInput, delivered by the system to whatever window
// is under the cursor or has the focus, exactly as a user's input would be.
#include <windows.h>

namespace e2e {

enum class MouseButton { Left, Right, Middle };

// Puts the cursor on a screen point and waits until the system reports it there steadily.
// Under Wine the X server echoes each cursor warp back as pointer motion, which another
// program may hand to the system late, putting the cursor back where it was for a moment.
void placeCursor(POINT screenPoint);
// Moves the cursor to a screen point (and sends the mouse move a real mouse would).
void mouseMove(POINT screenPoint);
void mouseDown(MouseButton button = MouseButton::Left);
void mouseUp(MouseButton button = MouseButton::Left);
// Moves there, presses and releases.
void click(POINT screenPoint, MouseButton button = MouseButton::Left);
// Two clicks at one place well within the system's double-click time.
void doubleClick(POINT screenPoint);
// Presses at `from`, moves to `to` in small steps (giving the window time to follow), releases.
void drag(POINT from, POINT to);
// Wheel notches at a point: positive turns away from the user (scrolls up), negative toward.
void wheel(POINT screenPoint, int notches);
void keyDown(WORD virtualKey);
void keyUp(WORD virtualKey);
void keyPress(WORD virtualKey);

}  // namespace e2e
