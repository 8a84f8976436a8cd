// Reelstart's entry, the top of the house: the system's services and the application object with
// its window host, handed to the program's start-up order.
#include <windows.h>

#include "app/Startup.h"
#include "app/win32/Win32Application.h"
#include "platform/win32/DialogsWin32.h"
#include "platform/win32/FileSystemWin32.h"
#include "platform/win32/GdiFontCache.h"
#include "platform/win32/GdiTextMeasure.h"
#include "platform/win32/MediaControlWin32.h"
#include "platform/win32/MutexWin32.h"
#include "platform/win32/PictureLoaderWin32.h"
#include "platform/win32/RegistryWin32.h"
#include "platform/win32/ShellWin32.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    using namespace reelstart;
    // Every dialog and launch is owned by the main window, once it exists.
    HWND mainWindow = nullptr;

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

    Win32Application app(instance, dialogs, fonts);
    mainWindow = app.window().hwnd();
    Services services{files, pictures, registry, shell, dialogs, app, mutexes, media, app.window(), measure};
    runProgram(services, app);
    return 0;
}
