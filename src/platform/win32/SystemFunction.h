#pragma once

#include <windows.h>

#include <string>

namespace reelstart {

// A function of a system DLL that the program needs only now and then (dialogs, the shell, media
// control, the registry), bound on first use: starting the program then loads only what
// showing its window needs. The DLL is always taken from the system folder by its full path, never
// from the disc or the current folder. Null when it cannot be had.
template <typename Function>
Function systemFunction(const char* dll, const char* name) {
    HMODULE module = GetModuleHandleA(dll);
    if (module == nullptr) {
        char folder[MAX_PATH];
        const UINT n = GetSystemDirectoryA(folder, MAX_PATH);
        if (n == 0 || n >= MAX_PATH) return nullptr;
        module = LoadLibraryA((std::string(folder, n) + "\\" + dll).c_str());
        if (module == nullptr) return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// Binds once per call site: `SYSTEM_FUNCTION(shell32.dll, ShellExecuteA)` is a pointer with
// ShellExecuteA's type, or null.
#define SYSTEM_FUNCTION(dll, name)                                                             \
    ([] {                                                                                      \
        static const auto bound = ::reelstart::systemFunction<decltype(&::name)>(#dll, #name); \
        return bound;                                                                          \
    }())

}  // namespace reelstart
