#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace reelstart {

// Memory for values that are all written anyway: a vector with this allocator leaves new elements
// uninitialized (resize does not zero them; an explicit fill value still fills).
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <typename U>
    UninitializedAllocator(const UninitializedAllocator<U>&) {}
    template <typename U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// Pixels of a decoded picture: sized before they are written, without being zeroed first.
using PixelVector = std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>>;

}  // namespace reelstart
