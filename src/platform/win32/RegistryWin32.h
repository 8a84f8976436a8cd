#pragma once

#include <windows.h>

#include "platform/Services.h"

namespace reelstart {

// Keys are opened with only the rights each call needs, so reading the local machine's keys
// works for users without administrator rights.
class RegistryWin32 : public Registry {
public:
    // view: 0 for the process's own view of the registry, or KEY_WOW64_32KEY to share the keys
    // that 32-bit programs see on 64-bit Windows.
    explicit RegistryWin32(REGSAM view = 0) : view_(view) {}

    std::optional<std::string> readString(RegistryRoot root, const std::string& key, const std::string& value) override;
    bool writeString(RegistryRoot root, const std::string& key, const std::string& value,
                     const std::string& data) override;

private:
    REGSAM view_;
};

}  // namespace reelstart
