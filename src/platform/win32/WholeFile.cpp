#include "platform/win32/WholeFile.h"

#include <windows.h>

#include "platform/AppError.h"

namespace reelstart {

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() {
        if (valid()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

std::string readWholeFile(const std::string& name) {
    // A directory cannot be opened this way (that would need backup semantics), so it fails too.
    FileHandle file(CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) throw cannotOpenFile(name);
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) throw AppError("Stream read error");
        if (got == 0) return bytes;
        bytes.append(buffer, got);
    }
}

}  // namespace reelstart
