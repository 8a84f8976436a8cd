#include "platform/win32/MutexWin32.h"

#include <windows.h>

namespace reelstart {

// Default security, not owned: the mutex only marks that a process of that name runs.
MutexService::Result MutexWin32::create(const std::string& name) {
    Result result;
    const HANDLE mutex = CreateMutexA(nullptr, FALSE, name.c_str());
    result.alreadyExisted = GetLastError() == ERROR_ALREADY_EXISTS;
    result.handle = reinterpret_cast<std::uintptr_t>(mutex);
    return result;
}

void MutexWin32::close(std::uintptr_t handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

}  // namespace reelstart
