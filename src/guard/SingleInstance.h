#pragma once

#include <cstdint>

#include "platform/Services.h"

namespace reelstart {

// Single-instance guard: on creation, creates a mutex named after the program file's name and
// asks the application to end when one of that name already exists (or none could be made).
class SingleInstance {
public:
    SingleInstance(Application& app, MutexService& mutexes);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool owns() const { return owns_; }

private:
    MutexService& mutexes_;
    std::uintptr_t handle_ = 0;
    bool owns_ = false;
};

// The file-name part of a full path: the text after the last '\', '/' or ':'.
std::string fileNamePart(const std::string& path);

}  // namespace reelstart
