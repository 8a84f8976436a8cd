#include "platform/win32/ShellWin32.h"

#include <shellapi.h>

#include "platform/win32/ComApartment.h"
#include "platform/win32/OwnerWindow.h"
#include "platform/win32/SystemFunction.h"

namespace reelstart {

namespace {

const char* textOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

}  // namespace

std::intptr_t ShellWin32::execute(const std::string& file, const std::string& parameters, const std::string& directory,
                                  int showCommand) {
    const auto shellExecute = SYSTEM_FUNCTION(shell32.dll, ShellExecuteA);
    if (shellExecute == nullptr) return 0;
    ComApartment com;
    const HINSTANCE result = shellExecute(ownerWindow(owner_), nullptr, file.c_str(), textOrNull(parameters),
                                          textOrNull(directory), showCommand);
    return reinterpret_cast<std::intptr_t>(result);
}

// The program is named exactly: the system does not search the path for it, and no shell is
// involved. The child gets the command line as given and this process's current directory.
bool ShellWin32::startProgram(const std::string& program, const std::string& commandLine, int showCommand) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    std::string line = commandLine;  // the system may write into it
    if (!CreateProcessA(program.c_str(), line.empty() ? nullptr : &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace reelstart
