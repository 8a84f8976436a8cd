#include "guard/SingleInstance.h"

namespace reelstart {

std::string fileNamePart(const std::string& path) {
    const auto cut = path.find_last_of("\\/:");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

SingleInstance::SingleInstance(Application& app, MutexService& mutexes) : mutexes_(mutexes) {
    // Named after the program file as the system reports it, case kept: copies of the same file
    // name exclude each other wherever they start from; other names do not.
    const MutexService::Result r = mutexes_.create(fileNamePart(app.programPath()));
    handle_ = r.handle;
    if (r.alreadyExisted || r.handle == 0) {
        app.terminate();
    } else {
        owns_ = true;
    }
}

SingleInstance::~SingleInstance() {
    if (owns_) mutexes_.close(handle_);
}

}  // namespace reelstart
