#pragma once

#include <objbase.h>
#include "platform/win32/SystemFunction.h"

namespace reelstart {

// Enters a single-threaded COM apartment for one call into the shell or OLE, which some of their
// handlers need, and leaves it again if this call entered it.
class ComApartment {
public:
    ComApartment() : entered_(enter()) {}
    ~ComApartment() {
        if (entered_) SYSTEM_FUNCTION(ole32.dll, CoUninitialize)();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    static bool enter() {
        const auto initialize = SYSTEM_FUNCTION(ole32.dll, CoInitializeEx);
        return initialize != nullptr &&
               SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) &&
               SYSTEM_FUNCTION(ole32.dll, CoUninitialize) != nullptr;
    }

    bool entered_;
};

}  // namespace reelstart
