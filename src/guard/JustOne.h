#pragma once

#include <cstdint>

#include "platform/Services.h"

namespace reelstart {

// Single-instance guard: on creation, creates a mutex named after the program file's name and
// asks the application to end when one of that name already exists (or none could be made).
class TJustOne {
public:
    TJustOne(Application& app, MutexService& mutexes);
    ~TJustOne();
    TJustOne(const TJustOne&) = delete;
    TJustOne& operator=(const TJustOne&) = delete;

    bool owns() const { return owns_; }

private:
    MutexService& mutexes_;
    std::uintptr_t handle_ = 0;
    bool owns_ = false;
};

// The file-name part of a full path: the text after the last '\', '/' or ':'.
std::string fileNamePart(const std::string& path);

}  // namespace reelstart
