#include "driver/KnownState.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "driver/TopWindow.h"
#include "driver/UserInput.h"
#include "driver/Wait.h"

namespace e2e {
namespace {

struct Leftover {
  DWORD pid;
  std::string name;
};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Wine's own programs (the desktop, services, the console host) live in its system folder;
// everything else on this private display was started by the tests.
bool startedByTests(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return false;
  char path[MAX_PATH] = "";
  DWORD size = sizeof path;
  const bool named = QueryFullProcessImageNameA(process, 0, path, &size) != FALSE;
  CloseHandle(process);
  return named && lower(path).rfind("c:\\windows\\", 0) != 0;
}

std::vector<Leftover> leftoverProcesses() {
  std::vector<Leftover> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
    if (entry.th32ProcessID != GetCurrentProcessId() && startedByTests(entry.th32ProcessID))
      found.push_back(Leftover{entry.th32ProcessID, entry.szExeFile});
  CloseHandle(snapshot);
  return found;
}

std::string describe(const std::vector<Leftover>& leftovers) {
  std::string text;
  for (const Leftover& left : leftovers) {
    text += "\n  " + left.name + " (process " + std::to_string(left.pid) + ")";
    for (HWND window : topWindowsOf(left.pid))
      if (IsWindowVisible(window)) text += " showing " + windowDescription(window);
  }
  return text;
}

void endAll(const std::vector<Leftover>& leftovers) {
  for (const Leftover& left : leftovers) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, left.pid);
    if (!process) continue;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kReactTimeoutMs);
    CloseHandle(process);
  }
}

}  // namespace

void startFromKnownState() {
  std::string problems;
  const std::string held = releaseEverything();
  if (!held.empty()) problems += "\nstill held: " + held;
  // A program ended by the case before may take a moment to be gone.
  std::vector<Leftover> leftovers;
  if (!becomesTrueWithin([&] { return (leftovers = leftoverProcesses()).empty(); },
                         kReactTimeoutMs)) {
    problems += "\nstill running:" + describe(leftovers);
    endAll(leftovers);
  }
  moveAway();
  if (!problems.empty())
    throw E2eError("an earlier case did not leave the display as it found it (cleaned up now):" +
                   problems);
}

}  // namespace e2e
