#pragma once

#include <windows.h>

#include "platform/Services.h"

namespace reelstart {

// Every text reaches the system whole, however long.
class ShellWin32 : public Shell {
public:
    explicit ShellWin32(HWND const* owner) : owner_(owner) {}

    std::intptr_t execute(const std::string& file, const std::string& parameters, const std::string& directory,
                          int showCommand) override;
    bool startProgram(const std::string& program, const std::string& commandLine, int showCommand) override;

private:
    HWND const* owner_;
};

}  // namespace reelstart
