// Memory for the run's large arrays in whole 2 MiB pages that the kernel may back with huge pages:
// a run touches hundreds of megabytes, and a fault for every 4 KiB page can cost more than the
// work done on it.
#pragma once
#include <cstddef>
#include <new>

namespace meru::csgworker {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// At least `bytes`, aligned to kLargePage and a whole number of large pages long; throws
// std::bad_alloc when there is no memory.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* p);

// For the vectors that grow to megabytes: from half a large page on, their storage comes in large
// pages; smaller ones take the usual heap.
template <class T>
struct LargeAllocator {
    using value_type = T;
    LargeAllocator() = default;
    template <class U>
    LargeAllocator(const LargeAllocator<U>&) {}
    T* allocate(std::size_t n) {
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(bytes >= kLargePage / 2 ? AllocateLarge(bytes) : ::operator new(bytes));
    }
    void deallocate(T* p, std::size_t n) {
        if (n * sizeof(T) >= kLargePage / 2)
            FreeLarge(p);
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const LargeAllocator<U>&) const {
        return true;
    }
};

}  // namespace meru::csgworker
