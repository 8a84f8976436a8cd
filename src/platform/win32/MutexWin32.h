#pragma once

#include "platform/Services.h"

namespace reelstart {

class MutexWin32 : public MutexService {
public:
    Result create(const std::string& name) override;
    void close(std::uintptr_t handle) override;
};

}  // namespace reelstart
