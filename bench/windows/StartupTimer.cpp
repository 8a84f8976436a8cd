// Times how long programs take from their start until their window is visible and painted.
//
//   StartupTimer RUNS FOLDER CLASS1 PROGRAM1 [CLASS2 PROGRAM2 ...]
//
// Starts each program in turn (interleaved, RUNS rounds) with FOLDER as its current folder,
// waits until a visible top-level window of the given class belonging to that process exists and
// has nothing left to paint, prints "NAME MILLISECONDS" and ends the program before the next
// start. Works on Windows and under Wine.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD pid;
    const char* className;
    HWND found;
};

BOOL CALLBACK findWindow(HWND hwnd, LPARAM lp) {
    auto* s = reinterpret_cast<Search*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    char name[64] = "";
    GetClassNameA(hwnd, name, sizeof name);
    if (pid == s->pid && IsWindowVisible(hwnd) && lstrcmpiA(name, s->className) == 0) {
        s->found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// Visible, and its thread has handled everything sent so far with no update region left.
bool painted(HWND hwnd) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result)) return false;
    return !GetUpdateRect(hwnd, nullptr, FALSE);
}

double startOnce(const std::string& program, const char* className, const std::string& folder) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string commandLine = "\"" + program + "\"";
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                        &pi)) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", program.c_str(), GetLastError());
        std::exit(2);
    }
    Search search{pi.dwProcessId, className, nullptr};
    double ms = -1;
    for (int i = 0; i < 30000 && ms < 0; ++i) {
        search.found = nullptr;
        EnumWindows(findWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found && painted(search.found)) {
            QueryPerformanceCounter(&now);
            ms = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
        } else if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) {
            std::fprintf(stderr, "%s ended without showing a window\n", program.c_str());
            std::exit(2);
        }
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (ms < 0) {
        std::fprintf(stderr, "%s showed no painted window in time\n", program.c_str());
        std::exit(2);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 3) % 2 != 0) {
        std::fprintf(stderr, "usage: StartupTimer RUNS FOLDER CLASS PROGRAM [CLASS PROGRAM ...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string folder = argv[2];
    for (int round = 0; round < runs; ++round) {
        for (int i = 3; i + 1 < argc; i += 2) {
            const double ms = startOnce(argv[i + 1], argv[i], folder);
            std::printf("%s %.1f\n", argv[i], ms);
            std::fflush(stdout);
        }
    }
    return 0;
}
