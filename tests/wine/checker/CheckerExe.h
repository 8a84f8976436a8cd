#pragma once
// ReelstartCheck.exe as the Windows tests start it: its path, and a run with its output in a file.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace checker_exe {

inline std::string windowsPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

inline const std::string kChecker = windowsPath("Z:" CHECKER_EXE);

inline std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the checker with its output in a file of its own (Wine's session processes, started with a
// first program, keep that program's standard handles open, so a pipe would never end); its exit
// status and that output, or 997 when it was still running after two minutes and was ended.
inline DWORD runChecker(const std::string& args, const std::filesystem::path& log, std::string& output) {
    output = "(the checker did not run)";
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE file =
        CreateFileW(log.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 999;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    PROCESS_INFORMATION info{};
    std::string line = "\"" + kChecker + "\" " + args;
    DWORD code = 998;
    if (CreateProcessA(kChecker.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &info)) {
        if (WaitForSingleObject(info.hProcess, 120000) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 997);
            WaitForSingleObject(info.hProcess, 10000);
        }
        GetExitCodeProcess(info.hProcess, &code);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    CloseHandle(file);
    output = bytesOf(log);
    return code;
}

}  // namespace checker_exe
