#include "platform/win32/host/Win32Application.h"

#include "platform/win32/host/WindowHost.h"

namespace reelstart {

void Win32Application::minimize() {
    if (host_) host_->minimize();
}

void Win32Application::terminate() {
    terminated_ = true;
    if (running_) PostQuitMessage(0);
}

std::string Win32Application::programPath() {
    char buffer[MAX_PATH * 4];
    const DWORD n = GetModuleFileNameA(nullptr, buffer, sizeof buffer);
    return std::string(buffer, n < sizeof buffer ? n : 0);
}

void Win32Application::run() {
    if (host_) host_->setVisible(true);
    running_ = true;
    MSG msg;
    while (!terminated_ && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    running_ = false;
}

}  // namespace reelstart
