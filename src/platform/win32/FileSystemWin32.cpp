#include "platform/win32/FileSystemWin32.h"

#include <windows.h>

#include "platform/win32/WholeFile.h"

namespace reelstart {

// The first entry the system finds for the name decides, so a name with wildcards counts when
// its first match is a file. The entry's timestamps do not matter.
bool FileSystemWin32::fileExists(const std::string& name) {
    if (name.empty()) return false;
    WIN32_FIND_DATAA found;
    const HANDLE search = FindFirstFileA(name.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    FindClose(search);
    return (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string FileSystemWin32::readTextFile(const std::string& name) { return readWholeFile(name); }

}  // namespace reelstart
