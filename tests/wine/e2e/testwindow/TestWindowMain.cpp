// A small stand-in for the program's window, for the end-to-end driver's own tests: a borderless
// popup with a rounded region that is dragged by its body, with two clickable zones, a message
// box and a file dialog. It appends what it receives to "events.log" in its current folder.
//
//   places and colors: TestWindowLayout.h; left half red, right half blue, a green square and
//   a yellow column that answer HTCLIENT, the rest HTCAPTION (drag to move).
//   release on green: "click green", then a message box, then "box <answer>"
//   release / right release / double click on yellow: "click x y" / "right x y" / "double x y"
//   wheel: "wheel <delta>"; key: "key <vk>"; Escape ends the program with exit code 7;
//   "O" opens a file dialog: "open <chosen path>" or "open cancelled"; "M" minimizes the window.
//   Argument --box-at-start: an error box before the window exists, then "startbox <answer>".
#include <windows.h>
#include <commdlg.h>

#include <string>

#include "testwindow/TestWindowLayout.h"

namespace {

using namespace testwindow;

// Fixed at start: the file dialog changes the current folder when a file is chosen.
std::string logPath;

void logEvent(const std::string& event) {
  HANDLE log = CreateFileA(logPath.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return;
  std::string line = event + "\r\n";
  DWORD written = 0;
  WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(log);
}

std::string at(LPARAM lParam) {
  return std::to_string(static_cast<short>(LOWORD(lParam))) + " " +
         std::to_string(static_cast<short>(HIWORD(lParam)));
}

bool inside(const RECT& zone, POINT p) { return PtInRect(&zone, p) != FALSE; }

void fill(HDC dc, RECT area, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void paint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  const int width = kPlace.right - kPlace.left;
  const int height = kPlace.bottom - kPlace.top;
  fill(dc, RECT{0, 0, width / 2, height}, kRed);
  fill(dc, RECT{width / 2, 0, width, height}, kBlue);
  fill(dc, kGreen, kGreenColor);
  fill(dc, kYellow, kYellowColor);
  EndPaint(window, &ps);
}

// Like the program's window: the zones stay clickable, everything else drags the window.
// The cursor is read at the moment of the question, as the program does.
LRESULT hitTest(HWND window, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
  if (result != HTCLIENT) return result;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(window, &p);
  return inside(kGreen, p) || inside(kYellow, p) ? HTCLIENT : HTCAPTION;
}

void chooseFile(HWND window) {
  char name[MAX_PATH] = "";
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.lpstrFile = name;
  dialog.nMaxFile = sizeof name;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  logEvent(GetOpenFileNameA(&dialog) ? std::string("open ") + name : "open cancelled");
}

void leftRelease(HWND window, LPARAM lParam) {
  POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  if (inside(kGreen, p)) {
    logEvent("click green");
    int answer = MessageBoxA(window, kBoxText, kTitle, MB_OK);
    logEvent("box " + std::to_string(answer));
  } else {
    logEvent("click " + at(lParam));
  }
}

void keyDown(HWND window, WPARAM key) {
  logEvent("key " + std::to_string(key));
  if (key == VK_ESCAPE) DestroyWindow(window);
  if (key == 'O') chooseFile(window);
  if (key == 'M') ShowWindow(window, SW_MINIMIZE);
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: return hitTest(window, wParam, lParam);
    case WM_PAINT: paint(window); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONUP: leftRelease(window, lParam); return 0;
    case WM_LBUTTONDBLCLK: logEvent("double " + at(lParam)); return 0;
    case WM_RBUTTONUP: logEvent("right " + at(lParam)); return 0;
    case WM_MOUSEWHEEL:
      logEvent("wheel " + std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)));
      return 0;
    case WM_KEYDOWN: keyDown(window, wParam); return 0;
    case WM_DESTROY: PostQuitMessage(kEscapeExitCode); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
  }
}

HWND createWindow(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = windowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterClassA(&windowClass);
  const int width = kPlace.right - kPlace.left;
  const int height = kPlace.bottom - kPlace.top;
  HWND window = CreateWindowExA(0, kClassName, kTitle, WS_POPUP, kPlace.left, kPlace.top, width,
                                height, nullptr, nullptr, instance, nullptr);
  SetWindowRgn(window, CreateRoundRectRgn(0, 0, width, height, kCorner, kCorner), FALSE);
  return window;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(MAX_PATH, folder);
  logPath = std::string(folder) + "\\events.log";
  if (std::string(commandLine).find("--box-at-start") != std::string::npos) {
    int answer = MessageBoxA(nullptr, kStartBoxText, kTitle,
                             MB_OK | MB_ICONSTOP);
    logEvent("startbox " + std::to_string(answer));
  }
  HWND window = createWindow(instance);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
