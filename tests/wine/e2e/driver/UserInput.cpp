/*
 * Plays the user's mouse and keyboard through SendInput and refuses actions that a user could not
 * perform on the screen as it stands. A Spot is turned by aim into a checked screen point,
 * placeCursor brings the cursor there and remembers the point in the shared variable placed, and
 * the button and wheel events then carry that point with them. Hence a cursor placement must come
 * before mouseDown, mouseUp or sendButton. Events are followed by a short sleep, except within the
 * batch of quickDoubleClick. Keys have no target of their own and go to whichever window has the
 * focus.
 */
#include "driver/UserInput.h"

#include <vector>

#include "driver/PointerEchoes.h"
#include "driver/TopWindow.h"
#include "driver/Wait.h"

namespace e2e {
namespace {

// Short gaps between events, so each one is fetched and handled as a separate user action.
constexpr DWORD kEventGapMs = 30;

// Where the driver last put the cursor; presses go there.
POINT placed{-1, -1};

// Carries no position: with MOUSEEVENTF_MOVE it is a relative move by 0, and a button flag acts
// wherever the cursor is now.
void sendMouse(DWORD flags, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  SendInput(1, &input, sizeof input);
  Sleep(kEventGapMs);
}

void sendKey(WORD virtualKey, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  // The scan code is filled in as a real keyboard would, for programs that look at it in the key
  // message.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof input);
  Sleep(kEventGapMs);
}

DWORD downFlag(MouseButton button) {
  switch (button) {
    case MouseButton::Right: return MOUSEEVENTF_RIGHTDOWN;
    case MouseButton::Middle: return MOUSEEVENTF_MIDDLEDOWN;
    default: return MOUSEEVENTF_LEFTDOWN;
  }
}

DWORD upFlag(MouseButton button) {
  switch (button) {
    case MouseButton::Right: return MOUSEEVENTF_RIGHTUP;
    case MouseButton::Middle: return MOUSEEVENTF_MIDDLEUP;
    default: return MOUSEEVENTF_LEFTUP;
  }
}

POINT cursorNow() {
  // Stays at (-1, -1) if the position cannot be read, which equals no point that placeCursor
  // accepts.
  POINT now{-1, -1};
  GetCursorPos(&now);
  return now;
}

bool same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }

SIZE screenSize() { return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

// Empty when the point is on the screen, else how it misses.
std::string offScreen(POINT p) {
  const SIZE screen = screenSize();
  std::string where;
  // At most one horizontal and one vertical miss are joined: (1030, -5) on a 1024 x 768 screen
  // gives "right of and above the 1024 x 768 screen".
  if (p.x < 0) where = "left of";
  if (p.x >= screen.cx) where = "right of";
  if (p.y < 0) where += std::string(where.empty() ? "" : " and ") + "above";
  if (p.y >= screen.cy) where += std::string(where.empty() ? "" : " and ") + "below";
  if (where.empty()) return "";
  return where + " the " + std::to_string(screen.cx) + " x " + std::to_string(screen.cy) +
         " screen";
}

void requireOnScreen(POINT p, const std::string& what) {
  const std::string miss = offScreen(p);
  if (!miss.empty()) throw E2eError("refusing to " + what + " " + pointText(p) + ": " + miss);
}

// A button event that carries the place where the driver put the cursor, so that it lands there
// whatever moved the cursor since. Under Wine, 0..65535 maps to the screen as (v * size) >> 16,
// so rounding up gives the exact pixel.
INPUT buttonInput(DWORD buttonFlags, DWORD data = 0) {
  const SIZE screen = screenSize();
  auto scaled = [](LONG v, LONG size) {
    // For y = 100 on a height of 768 this gives 8534, and (8534 * 768) >> 16 is 100 again; rounded
    // down, 8533 would land on 99. The product is formed in 64 bits because it would overflow a
    // LONG from 32768 pixels on.
    return static_cast<LONG>((static_cast<long long>(v) * 65536 + size - 1) / size);
  };
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = scaled(placed.x, screen.cx);
  input.mi.dy = scaled(placed.y, screen.cy);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttonFlags;
  input.mi.mouseData = data;
  return input;
}

void sendButton(DWORD buttonFlags, DWORD data = 0) {
  INPUT input = buttonInput(buttonFlags, data);
  SendInput(1, &input, sizeof input);
  Sleep(kEventGapMs);
}

// The top-level window shown at a screen point; null where only the desktop is.
HWND topWindowAt(POINT screenPoint) {
  HWND there = WindowFromPoint(screenPoint);
  if (!there || there == GetDesktopWindow()) return nullptr;
  // WindowFromPoint may give a child control, so its root is taken to make the result comparable
  // with a top-level handle.
  return GetAncestor(there, GA_ROOT);
}

}  // namespace

std::string pointText(POINT p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

std::string windowDescription(HWND window) {
  char handle[32];
  wsprintfA(handle, "%p", static_cast<void*>(window));
  // Asked first, so that a failure message can still be built for a window that has closed
  // meanwhile.
  if (!IsWindow(window)) return "window " + std::string(handle) + " (gone)";
  RECT r{};
  GetWindowRect(window, &r);
  return "window " + std::string(handle) + " (" + windowClassName(window) + ", \"" +
         windowText(window) + "\") at " + pointText(POINT{r.left, r.top}) + "-" +
         pointText(POINT{r.right, r.bottom});
}

Spot spotAtScreen(HWND window, POINT screenPoint) {
  RECT r{};
  GetWindowRect(window, &r);
  return Spot{window, screenPoint.x - r.left, screenPoint.y - r.top};
}

// Returns the screen point of a spot only if a press there would reach that very window; otherwise
// it throws with the reason. The checks run from the window's state through its rectangle and
// region to the screen, so the message names the first obstacle. The spot must belong to a
// top-level window, since the last check compares it with a root window.
POINT aim(const Spot& spot) {
  const std::string point = pointText(POINT{spot.x, spot.y});
  auto refuse = [&](const std::string& why) {
    throw E2eError("refusing to aim at " + point + " of " + windowDescription(spot.window) +
                   ": " + why);
  };
  if (!IsWindow(spot.window)) refuse("the window is gone");
  if (!IsWindowVisible(spot.window)) refuse("the window is hidden");
  if (IsIconic(spot.window)) refuse("the window is minimized");
  RECT r{};
  GetWindowRect(spot.window, &r);
  if (spot.x < 0 || spot.y < 0 || spot.x >= r.right - r.left || spot.y >= r.bottom - r.top)
    refuse("the point is outside the window");
  if (!TopWindow(spot.window).regionContains(spot.x, spot.y))
    refuse("the point is outside the window's rounded shape");
  const POINT screen{r.left + spot.x, r.top + spot.y};
  const std::string miss = offScreen(screen);
  if (!miss.empty()) refuse("its screen point " + pointText(screen) + " is " + miss);
  // Catches another window lying on top, which the checks of the window's own geometry cannot
  // notice.
  HWND top = topWindowAt(screen);
  if (top != spot.window)
    refuse("its screen point " + pointText(screen) + " shows " +
           (top ? windowDescription(top) : std::string("no window")));
  return screen;
}

void placeCursor(POINT screenPoint) {
  requireOnScreen(screenPoint, "move the cursor to");
  startPointerEchoFilter();
  // The expected place is announced before the first SetCursorPos, and placed is set along with it
  // so that later button events aim at the same point.
  expectCursorAt(screenPoint);
  placed = screenPoint;
  POINT seen{};
  const bool there = becomesTrueWithin([&] {
    // Success is declared only on a position read back, never right after setting it. A cursor
    // that was moved elsewhere in between is therefore set again on the next poll.
    if (same(seen = cursorNow(), screenPoint)) return true;
    SetCursorPos(screenPoint.x, screenPoint.y);
    return false;
  }, kReactTimeoutMs);
  if (!there)
    throw E2eError("timed out after " + std::to_string(kReactTimeoutMs) +
                   " ms waiting for the cursor to be at " + pointText(screenPoint) +
                   "; the system has it at " + pointText(seen));
}

void mouseMove(const Spot& spot) {
  // The cursor is placed exactly; the relative move of 0 makes the system deliver WM_MOUSEMOVE
  // there, where absolute SendInput coordinates would be rounded to the 0..65535 grid.
  placeCursor(aim(spot));
  sendMouse(MOUSEEVENTF_MOVE);
}

// Presses at the last placed point, even if the cursor has moved since; the button stays down
// until mouseUp or releaseEverything.
void mouseDown(MouseButton button) { sendButton(downFlag(button)); }

void mouseUp(MouseButton button) { sendButton(upFlag(button)); }

void click(const Spot& spot, MouseButton button) {
  mouseMove(spot);
  mouseDown(button);
  mouseUp(button);
}

// Four separate events with a gap after each, so the second press follows the first by about 60 ms
// and must still fall within the system's double-click time.
void doubleClick(const Spot& spot) {
  mouseMove(spot);
  for (int i = 0; i < 2; ++i) {
    mouseDown();
    mouseUp();
  }
}

void quickDoubleClick(const Spot& spot) {
  mouseMove(spot);
  // All four events enter the input queue in one SendInput call, with no gap and no other input
  // between them. The program may thus find the second press already waiting while it handles the
  // first.
  INPUT inputs[4] = {buttonInput(MOUSEEVENTF_LEFTDOWN), buttonInput(MOUSEEVENTF_LEFTUP),
                     buttonInput(MOUSEEVENTF_LEFTDOWN), buttonInput(MOUSEEVENTF_LEFTUP)};
  SendInput(4, inputs, sizeof inputs[0]);
  Sleep(kEventGapMs);
}

void drag(const Spot& from, int dx, int dy) {
  constexpr int kSteps = 8;
  const POINT start = aim(from);
  const POINT end{start.x + dx, start.y + dy};
  // Checked before the button goes down, so a drag that would leave the screen is refused without
  // having pressed anything.
  requireOnScreen(end, "drag to");
  placeCursor(start);
  sendMouse(MOUSEEVENTF_MOVE);
  mouseDown();
  // Screen points fixed at the start: the window may follow the cursor.
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last step end exactly at the target: dx = 20 gives
    // offsets 2, 5, 7, 10, 12, 15, 17, 20, while 20 / 8 * 8 would stop at 16.
    placeCursor(POINT{start.x + dx * step / kSteps, start.y + dy * step / kSteps});
    sendMouse(MOUSEEVENTF_MOVE);
  }
  mouseUp();
}

void wheel(const Spot& spot, int notches) {
  mouseMove(spot);
  // Negative notches turn the wheel towards the user: -2 becomes -240, whose bits survive the cast
  // to DWORD and are read as signed again by the receiver.
  sendButton(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA));
}

void moveAway() {
  const POINT corner{0, 0};
  placeCursor(corner);
  sendMouse(MOUSEEVENTF_MOVE);
  // The corner must show bare desktop, or the parked cursor would still hover over some window and
  // affect it.
  if (HWND there = topWindowAt(corner))
    throw E2eError("the screen's top-left corner, where the cursor is parked, shows " +
                   windowDescription(there));
}

// Lets go of whatever is still pressed, for instance after a test that ended in the middle of a
// drag, and returns the names, such as "left button, Shift"; empty when nothing was held.
std::string releaseEverything() {
  struct Held { int key; const char* name; DWORD upFlag; };
  const Held buttons[] = {
      {VK_LBUTTON, "left button", MOUSEEVENTF_LEFTUP},
      {VK_RBUTTON, "right button", MOUSEEVENTF_RIGHTUP},
      {VK_MBUTTON, "middle button", MOUSEEVENTF_MIDDLEUP},
      {VK_SHIFT, "Shift", 0},
      {VK_CONTROL, "Ctrl", 0},
      {VK_MENU, "Alt", 0},
  };
  std::string held;
  for (const Held& h : buttons) {
    // The top bit says that the key is down at this moment; the other bits do not matter here.
    if (!(GetAsyncKeyState(h.key) & 0x8000)) continue;
    held += std::string(held.empty() ? "" : ", ") + h.name;
    // An upFlag of 0 marks a keyboard key. Buttons are released through sendMouse and not
    // sendButton, so the cursor is not moved to the placed point, which may never have been set.
    if (h.upFlag)
      sendMouse(h.upFlag);
    else
      keyUp(static_cast<WORD>(h.key));
  }
  return held;
}

// The key stays down until keyUp, which lets a test hold Shift or Ctrl across other input. Call
// TopWindow::activate first so that the intended window receives it.
void keyDown(WORD virtualKey) { sendKey(virtualKey, 0); }

void keyUp(WORD virtualKey) { sendKey(virtualKey, KEYEVENTF_KEYUP); }

void keyPress(WORD virtualKey) {
  keyDown(virtualKey);
  keyUp(virtualKey);
}

}  // namespace e2e
