#pragma once

#include "platform/Services.h"

namespace reelstart {

class FileSystemWin32 : public FileSystem {
public:
    bool fileExists(const std::string& name) override;
    std::string readTextFile(const std::string& name) override;
};

}  // namespace reelstart
