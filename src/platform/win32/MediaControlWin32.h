#pragma once

#include <windows.h>

#include "platform/Services.h"

namespace reelstart {

class MediaControlWin32 : public MediaControl {
public:
    explicit MediaControlWin32(HWND const* owner) : owner_(owner) {}

    unsigned setErrorMode(unsigned mode) override;
    // The command's result is not examined and nothing is thrown.
    void sendCommand(const std::string& command) override;

private:
    HWND const* owner_;
};

}  // namespace reelstart
