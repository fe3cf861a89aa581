#include "meru/csgworker/largepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace meru::csgworker {

namespace {

// Blocks come in whole powers of two of large pages, so that a block freed by one array serves the
// next array of about its size. Pages of a block that are never written cost no memory.
constexpr int kClasses = 40;
// Free blocks kept for reuse, at most: a run frees and asks again for arrays of the same few sizes
// phase after phase, and a kept block is one the kernel need not fault in and clear again.
constexpr std::size_t kKeptAtMost = std::size_t{1} << 30;

struct Pool {
    std::mutex lock;
    std::vector<void*> free[kClasses];
    std::size_t kept = 0;  // bytes in the free lists
};

// Never destroyed: arrays in static storage may give their blocks back after the pool's end.
Pool& pool() {
    static Pool* const p = new Pool;
    return *p;
}

// The class of a block of at least `bytes`, or -1 when none is that large.
int classOf(std::size_t bytes) {
    for (int c = 0; c < kClasses; ++c)
        if ((kLargePage << c) >= bytes) return c;
    return -1;
}

}  // namespace

void* AllocateLarge(std::size_t bytes) {
    const int c = classOf(bytes);
    if (c < 0) throw std::bad_alloc();
    const std::size_t size = kLargePage << c;
    {
        Pool& p = pool();
        const std::lock_guard<std::mutex> hold(p.lock);
        if (!p.free[c].empty()) {
            void* block = p.free[c].back();
            p.free[c].pop_back();
            p.kept -= size;
            return block;
        }
    }
    void* block = std::aligned_alloc(kLargePage, size);
    if (!block) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Advice only: without huge pages the memory is the same, in small pages.
    ::madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLarge(void* block, std::size_t bytes) {
    if (!block) return;
    const int c = classOf(bytes);
    if (c >= 0) {
        const std::size_t size = kLargePage << c;
        Pool& p = pool();
        const std::lock_guard<std::mutex> hold(p.lock);
        if (p.kept + size <= kKeptAtMost) {
            try {
                p.free[c].push_back(block);
                p.kept += size;
                return;
            } catch (const std::bad_alloc&) {
                // No room to list it: it goes back to the system.
            }
        }
    }
    std::free(block);
}

void AdviseLargePages(void* p, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    const auto from = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t first = (from + kLargePage - 1) / kLargePage * kLargePage;
    const std::uintptr_t end = (from + bytes) / kLargePage * kLargePage;
    if (from + bytes > from && end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)p;
    (void)bytes;
#endif
}

}  // namespace meru::csgworker
