#include "catalogue/MoviePath.h"

namespace reelstart {

namespace {
bool hasDrive(const std::string& path) { return path.find(":\\") != std::string::npos; }
}  // namespace

char programDrive(const std::string& programPath) { return programPath.empty() ? '\0' : programPath[0]; }

// Each step looks at the path as the step before left it: a drive swap that found the file under
// a name without ":\" (a first character ':' replaced) still gets tried at the root.
std::string resolveMoviePath(const std::string& path, FileSystem& files, char drive) {
    if (drive == '\0') return path;
    std::string result = path;
    if (!files.fileExists(result) && result.size() > 3 && hasDrive(result)) {
        const char written = result[0];
        result[0] = drive;
        if (!files.fileExists(result)) result[0] = written;
    }
    if (result.size() > 3 && !hasDrive(result)) {
        std::string candidate = std::string(1, drive) + ":\\" + result;
        if (files.fileExists(candidate)) result = std::move(candidate);
    }
    return result;
}

}  // namespace reelstart
