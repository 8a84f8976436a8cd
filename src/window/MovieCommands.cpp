#include "catalogue/MoviePath.h"
#include "window/MainForm.h"

// The movie handlers of the window, each a call into the catalogue or playback.
namespace reelstart {

std::string TMainForm::ResolveMoviePath(const std::string& path) {
    return resolveMoviePath(path, services_.files, programDrive(services_.app.programPath()));
}

}  // namespace reelstart
