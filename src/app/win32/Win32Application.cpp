/*
 * Connects a main window to its host and accessibility object, then pumps messages until
 * terminated_ is set or WM_QUIT arrives.
 */
#include "app/win32/Win32Application.h"

namespace reelstart {

Win32Application::Win32Application(HINSTANCE instance, Dialogs& dialogs, GdiFontCache& fonts)
    : dialogs_(dialogs), window_(instance, *this, dialogs, fonts) {}

void Win32Application::attach(MainWindow& window) {
    window_.attach(&window);
    accessible_ = std::make_unique<AccessibleWindow>(window_.hwnd(), window);
    window_.setAccessible(accessible_.get());
}

void Win32Application::detach() {
    // Cleared first, so that the host holds no dangling pointer once the object is destroyed.
    window_.setAccessible(nullptr);
    accessible_.reset();
    window_.attach(nullptr);
}

void Win32Application::terminate() {
    terminated_ = true;
    if (running_) PostQuitMessage(0);
}

std::string Win32Application::programPath() {
    char buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    // A return equal to the buffer size means a truncated path: it yields an empty string, as a
    // failure's 0 does.
    return std::string(buffer, n < sizeof buffer ? n : 0);
}

void Win32Application::run() {
    window_.setVisible(true);
    running_ = true;
    MSG msg;
    while (!terminated_ && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    running_ = false;
}

}  // namespace reelstart
