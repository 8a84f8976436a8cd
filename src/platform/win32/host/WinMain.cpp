// Reelstart's entry: the system services, the window host, then the program's start-up order.
#include <windows.h>

#include "app/Startup.h"
#include "platform/win32/DialogsWin32.h"
#include "platform/win32/FileSystemWin32.h"
#include "platform/win32/GdiFontCache.h"
#include "platform/win32/GdiTextMeasure.h"
#include "platform/win32/MediaControlWin32.h"
#include "platform/win32/MutexWin32.h"
#include "platform/win32/PictureLoaderWin32.h"
#include "platform/win32/RegistryWin32.h"
#include "platform/win32/ShellWin32.h"
#include "platform/win32/host/Win32Application.h"
#include "platform/win32/host/WindowHost.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace reelstart;
    // Every dialog and launch is owned by the main window, once it exists.
    HWND mainWindow = nullptr;

    Win32Application app;
    FileSystemWin32 files;
    PictureLoaderWin32 pictures;
    // The player and earlier versions of this program are 32-bit: read and remember in the 32-bit view.
    RegistryWin32 registry(KEY_WOW64_32KEY);
    ShellWin32 shell(&mainWindow);
    DialogsWin32 dialogs(&mainWindow);
    MutexWin32 mutexes;
    MediaControlWin32 media(&mainWindow);
    GdiFontCache fonts;
    GdiTextMeasure measure(fonts);

    WindowHost host(instance, app, dialogs, fonts);
    mainWindow = host.hwnd();
    Services services{files, pictures, registry, shell, dialogs, app, mutexes, media, host, measure};
    runProgram(services, host);
    return 0;
}
