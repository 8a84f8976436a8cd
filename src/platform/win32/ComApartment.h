#pragma once

#include <objbase.h>

namespace reelstart {

// Enters a single-threaded COM apartment for one call into the shell or OLE, which some of their
// handlers need, and leaves it again if this call entered it.
class ComApartment {
public:
    ComApartment()
        : entered_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment() {
        if (entered_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool entered_;
};

}  // namespace reelstart
