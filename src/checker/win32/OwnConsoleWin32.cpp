// Whether the checker runs in a console window of its own, and the wait for a key before that
// window closes.
#include <windows.h>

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
