// Memory for the run's large arrays in whole 2 MiB pages that the kernel may back with huge pages:
// a run touches hundreds of megabytes, and a fault for every 4 KiB page can cost more than the
// work done on it.
#pragma once
#include <cstddef>
#include <new>

namespace meru::csgworker {

inline constexpr std::size_t kLargePage = std::size_t{2} << 20;

// At least `bytes`, aligned to kLargePage and a whole number of large pages long; throws
// std::bad_alloc when there is no memory. A block freed earlier is given again where it fits: its
// contents are then what its last user left.
void* AllocateLarge(std::size_t bytes);
// Gives back a block of AllocateLarge(bytes), with the same bytes; it is kept for the next request
// of about its size while the blocks kept stay below a limit.
void FreeLarge(void* block, std::size_t bytes);
// Asks for huge pages behind the whole large pages inside the bytes from p on: for a large array
// that comes from the usual heap, its container not being the run's to choose. Advice only.
void AdviseLargePages(void* p, std::size_t bytes);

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
            FreeLarge(p, n * sizeof(T));
        else
            ::operator delete(p);
    }
    template <class U>
    bool operator==(const LargeAllocator<U>&) const {
        return true;
    }
};

}  // namespace meru::csgworker
