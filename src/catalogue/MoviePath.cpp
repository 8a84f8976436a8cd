#include "window/MainForm.h"

namespace reelstart {

// Repairs a movie path written for another machine, using the drive the program runs from: a
// path with a drive that does not exist is tried on the program's drive, and a path without a
// drive is tried at the root of the program's drive. An existing path is never rewritten.
std::string TMainForm::ResolveMoviePath(const std::string& path) {
    const std::string program = services_.app.programPath();
    if (program.empty()) return path;
    const char drive = program[0];
    std::string result = path;
    const bool hasDrive = result.find(":\\") != std::string::npos;
    if (!fileExists(result) && result.size() > 3 && hasDrive) {
        const char written = result[0];
        result[0] = drive;
        if (!fileExists(result)) result[0] = written;
    }
    if (result.size() > 3 && !hasDrive) {
        std::string candidate = std::string(1, drive) + ":\\" + result;
        if (fileExists(candidate)) result = std::move(candidate);
    }
    return result;
}

}  // namespace reelstart
