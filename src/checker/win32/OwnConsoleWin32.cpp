// Whether the checker runs in a console window of its own, and the wait for a key before that
// window closes.
#include <windows.h>

#include <shlobj.h>

#include <optional>
#include <ostream>
#include <string>

#include "checker/main/CheckerMain.h"

bool startedInOwnConsole() {
    // A console opened for this process alone (Explorer, a double-click) lists one process; a
    // command prompt's lists the prompt too. Input or output that is not the console (a pipe, a
    // file) is a script's, which never waits for a key.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1) return false;
    DWORD mode;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
           GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
}

std::optional<std::string> desktopFolder() {
    wchar_t path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return std::nullopt;
    const int size = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return std::nullopt;
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back();  // the terminating zero
    return utf8;
}

bool askYesNo(std::ostream& out, const std::string& question) {
    out << question << " " << std::flush;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    FlushConsoleInputBuffer(input);  // only a key pressed after the question answers it
    for (;;) {
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0) break;
        if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
        const WCHAR c = record.Event.KeyEvent.uChar.UnicodeChar;
        if (c == L'y' || c == L'Y') {
            out << "y\n";
            return true;
        }
        if (c == L'n' || c == L'N' || record.Event.KeyEvent.wVirtualKeyCode == VK_ESCAPE) break;
    }
    out << "n\n";
    return false;
}

void waitForKeyBeforeClosing(std::ostream& out) {
    out << "\nPress any key to close this window." << std::flush;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    // Keys pressed while the check ran do not close the window before it could be read.
    FlushConsoleInputBuffer(input);
    for (;;) {
        INPUT_RECORD record;
        DWORD read = 0;
        if (!ReadConsoleInputA(input, &record, 1, &read) || read == 0) break;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
    }
    out << "\n";
}
