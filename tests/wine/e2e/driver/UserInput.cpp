#include "driver/UserInput.h"

#include "driver/Wait.h"

namespace e2e {
namespace {

// Short gaps between events, so each one is fetched and handled as a separate user action.
constexpr DWORD kEventGapMs = 30;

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

bool cursorAt(POINT p) {
  POINT now{};
  return GetCursorPos(&now) && now.x == p.x && now.y == p.y;
}

}  // namespace

void placeCursor(POINT screenPoint) {
  constexpr int kSteadyChecks = 3;
  int steady = 0;
  waitUntil([&] {
    if (cursorAt(screenPoint)) return ++steady >= kSteadyChecks;
    steady = 0;
    SetCursorPos(screenPoint.x, screenPoint.y);
    return false;
  }, kReactTimeoutMs, "the cursor to stay at (" + std::to_string(screenPoint.x) + ", " +
                      std::to_string(screenPoint.y) + ")");
}

void mouseMove(POINT screenPoint) {
  // The cursor is placed exactly; the relative move of 0 makes the system deliver WM_MOUSEMOVE
  // there, where absolute SendInput coordinates would be rounded to the 0..65535 grid.
  placeCursor(screenPoint);
  sendMouse(MOUSEEVENTF_MOVE);
}

void mouseDown(MouseButton button) { sendMouse(downFlag(button)); }

void mouseUp(MouseButton button) { sendMouse(upFlag(button)); }

void click(POINT screenPoint, MouseButton button) {
  mouseMove(screenPoint);
  mouseDown(button);
  mouseUp(button);
}

void doubleClick(POINT screenPoint) {
  mouseMove(screenPoint);
  for (int i = 0; i < 2; ++i) {
    mouseDown();
    mouseUp();
  }
}

void drag(POINT from, POINT to) {
  constexpr int kSteps = 8;
  mouseMove(from);
  mouseDown();
  for (int step = 1; step <= kSteps; ++step) {
    mouseMove(POINT{from.x + (to.x - from.x) * step / kSteps,
                    from.y + (to.y - from.y) * step / kSteps});
  }
  mouseUp();
}

void wheel(POINT screenPoint, int notches) {
  mouseMove(screenPoint);
  sendMouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(notches * WHEEL_DELTA));
}

void keyDown(WORD virtualKey) { sendKey(virtualKey, 0); }

void keyUp(WORD virtualKey) { sendKey(virtualKey, KEYEVENTF_KEYUP); }

void keyPress(WORD virtualKey) {
  keyDown(virtualKey);
  keyUp(virtualKey);
}

}  // namespace e2e
