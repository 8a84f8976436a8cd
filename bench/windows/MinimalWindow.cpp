// The floor for any program of this kind: registers a window class and shows an empty popup
// window of the given size (default 400 x 434), then runs a message loop until it is closed.
// Built with the same compiler and link options as Reelstart.exe, for the start-up and size
// comparisons of scripts/bench.sh.
#include <windows.h>

#include <cstdlib>

namespace {
LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(hwnd, msg, wp, lp);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    int width = 400, height = 434;
    char* end = nullptr;
    if (const long w = std::strtol(commandLine, &end, 10); w > 0) {
        width = static_cast<int>(w);
        if (const long h = std::strtol(end, nullptr, 10); h > 0) height = static_cast<int>(h);
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "MinimalWindow";
    RegisterClassA(&wc);
    HWND hwnd = CreateWindowExA(WS_EX_APPWINDOW, "MinimalWindow", "Minimal", WS_POPUP, 0, 0, width, height, nullptr,
                                nullptr, instance, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
    return 0;
}
