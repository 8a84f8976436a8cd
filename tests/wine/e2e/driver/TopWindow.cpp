/*
 * Finds a process's top-level windows and asks one of them, from another process, about its place,
 * shape, drawing and state. A TopWindow holds just a handle and queries the system afresh on each
 * call, so answers follow the window as it moves, and the handle may outlive the window. The
 * waiting methods poll or send a message with a time limit and throw E2eError with a description
 * of the window when the limit passes. Drawing is judged by grabbing the screen, and hit tests
 * first place the real cursor.
 */
#include "driver/TopWindow.h"

#include <algorithm>

#include "driver/Screen.h"
#include "driver/UserInput.h"
#include "driver/Wait.h"

namespace e2e {
namespace {

struct Search {
  DWORD pid;
  std::string className;
  std::vector<HWND> found;
};

// EnumWindows calls this once per top-level window, with the Search passed through as data. An
// empty class name matches every class; returning TRUE keeps the enumeration going.
BOOL CALLBACK collectWindow(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == search->pid &&
      (search->className.empty() || windowClassName(window) == search->className))
    search->found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> topWindowsOf(DWORD pid, const std::string& className) {
  Search search{pid, className, {}};
  EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string windowClassName(HWND window) {
  char name[256] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

std::string windowText(HWND window) {
  // The extra character is room for the terminating zero. The text is then cut to the count really
  // copied, since the length call may report more than the text has.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

POINT centredOnScreen(int width, int height) {
  // On a 1024 x 768 screen a 400 x 300 window stands at (312, 234); one 1200 wide would start at
  // -88 and is held at 0.
  return POINT{std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2),
               std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2)};
}

RECT TopWindow::rect() const {
  RECT r{};
  GetWindowRect(window_, &r);
  return r;
}

int TopWindow::width() const {
  RECT r = rect();
  return r.right - r.left;
}

int TopWindow::height() const {
  RECT r = rect();
  return r.bottom - r.top;
}

POINT TopWindow::toScreen(int x, int y) const {
  RECT r = rect();
  return POINT{r.left + x, r.top + y};
}

bool TopWindow::hasRegion() const {
  // GetWindowRgn copies into a region that must already exist, so an empty one is made for it and
  // deleted afterwards.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  int kind = GetWindowRgn(window_, region);
  DeleteObject(region);
  return kind != ERROR;
}

bool TopWindow::regionContains(int x, int y) const {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  bool inside;
  if (GetWindowRgn(window_, region) == ERROR)
    inside = x >= 0 && y >= 0 && x < width() && y < height();
  else
    inside = PtInRegion(region, x, y) != FALSE;
  DeleteObject(region);
  return inside;
}

RECT TopWindow::regionBox() const {
  // The box stays all zero when the window has no region.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  RECT box{};
  if (GetWindowRgn(window_, region) != ERROR) GetRgnBox(region, &box);
  DeleteObject(region);
  return box;
}

LRESULT TopWindow::hitTest(int x, int y) const {
  // The program reads the cursor position itself, so the cursor must be where we ask.
  const POINT screenPoint = toScreen(x, y);
  placeCursor(screenPoint);
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(window_, WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y),
                           SMTO_ABORTIFHUNG, kReactTimeoutMs, &result))
    throw E2eError(windowDescription(window_) + " did not answer WM_NCHITTEST");
  // Going through the signed type keeps negative answers such as HTTRANSPARENT (-1) intact.
  return static_cast<LRESULT>(static_cast<LONG_PTR>(result));
}

void TopWindow::waitUntilAt(POINT topLeft, DWORD timeoutMs) const {
  RECT now{};
  auto there = [&] {
    now = rect();
    return now.left == topLeft.x && now.top == topLeft.y;
  };
  if (!becomesTrueWithin(there, timeoutMs))
    throw E2eError(windowDescription(window_) + " did not come to stand at " +
                   pointText(topLeft) + " within " + std::to_string(timeoutMs) + " ms");
}

void TopWindow::waitUntilDrawn(DWORD timeoutMs) const {
  // Clipped to the screen, because pixels beyond it say nothing about the window. A window wholly
  // outside gives an empty grab, which never counts as drawn.
  auto onScreen = [&] {
    RECT area = rect();
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, GetSystemMetrics(SM_CXSCREEN));
    area.bottom = std::min<LONG>(area.bottom, GetSystemMetrics(SM_CYSCREEN));
    return grabScreen(area);
  };
  std::vector<COLORREF> last = onScreen();
  auto drawn = [&] {
    std::vector<COLORREF> now = onScreen();
    const bool steady = now == last;
    last = std::move(now);
    // Both conditions are needed: a black area can be steady before anything is painted, and a
    // colored one may still be changing. The newest grab becomes the basis for the next
    // comparison.
    return steady && std::any_of(last.begin(), last.end(), [](COLORREF c) { return c != 0; });
  };
  if (!becomesTrueWithin(drawn, timeoutMs))
    throw E2eError(windowDescription(window_) + " was not drawn on the screen within " +
                   std::to_string(timeoutMs) + " ms");
}

void TopWindow::activate() const {
  SetForegroundWindow(window_);
  // The system may refuse or delay the change of foreground window, so the request alone proves
  // nothing.
  waitUntil([&] { return GetForegroundWindow() == window_; }, kReactTimeoutMs,
            windowDescription(window_) + " to become the foreground window");
}

void TopWindow::waitUntilIdle(DWORD timeoutMs) const {
  DWORD pid = 0;
  GetWindowThreadProcessId(window_, &pid);
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pid);
  // If the process cannot be opened, the message below is the only check. The time limit applies
  // to each of the two steps, so the call can take up to twice as long.
  if (process) {
    WaitForInputIdle(process, timeoutMs);
    CloseHandle(process);
  }
  // A sent message is handled only between other messages, so its answer shows that the thread
  // got through its queue; the paint that follows is flushed on the next round.
  DWORD_PTR ignored = 0;
  if (!SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &ignored))
    throw E2eError(windowDescription(window_) + " does not answer messages");
  // Has a pending paint done at once; without RDW_INVALIDATE nothing new is marked for painting.
  RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW);
}

void TopWindow::waitUntilGone(DWORD timeoutMs) const {
  // A window that is merely hidden counts as gone too.
  waitUntil([&] { return !IsWindow(window_) || !IsWindowVisible(window_); }, timeoutMs,
            windowDescription(window_) + " to go away");
}

void TopWindow::waitUntilMinimized(DWORD timeoutMs) const {
  waitUntil([&] { return IsIconic(window_) != FALSE; }, timeoutMs,
            windowDescription(window_) + " to be minimized");
}

// Posted, not sent, so the call returns before the program reacts; follow it with waitUntilGone
// when the result matters.
void TopWindow::close() const { PostMessageA(window_, WM_CLOSE, 0, 0); }

}  // namespace e2e

