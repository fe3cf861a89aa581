// Replaces the global operator new and delete of the program: each counts what malloc handed out
// (malloc_usable_size) into the bytes held and their peak.
#include "heap_meter.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both counters are constant-initialized, so allocations made by static constructors before main
// are counted too.
std::atomic<std::size_t> g_inUse{0};
std::atomic<std::size_t> g_peak{0};

// Counts the block's usable size, not the size asked for, because release can read that same
// figure back from the pointer alone. Null passes through uncounted, leaving the caller to report
// the failure.
void* counted(void* p) {
    if (!p) return p;
    const std::size_t size = malloc_usable_size(p);
    const std::size_t now = g_inUse.fetch_add(size, std::memory_order_relaxed) + size;
    std::size_t peak = g_peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this thread stores its total or
    // another has stored one at least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
    return p;
}

void* allocate(std::size_t size) {
    // malloc(0) may return null, which would be taken here for exhausted memory.
    if (void* p = counted(std::malloc(size ? size : 1))) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
    void* p = nullptr;
    // posix_memalign rejects alignments below a pointer's size: with 8-byte pointers, a request
    // for 4 is raised to 8.
    if (posix_memalign(&p, std::max(std::size_t(alignment), sizeof(void*)), size ? size : 1) != 0)
        throw std::bad_alloc();
    return counted(p);
}

void release(void* p) {
    if (!p) return;
    // The size must be read before free, while the block is still valid.
    g_inUse.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(std::malloc(size ? size : 1)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(std::malloc(size ? size : 1)); }
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
// Memory from posix_memalign is freed with plain free, so the aligned forms share release.
void operator delete(void* p, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { release(p); }

namespace meru::bench {

std::size_t HeapInUse() { return g_inUse.load(std::memory_order_relaxed); }

std::size_t HeapPeak() { return g_peak.load(std::memory_order_relaxed); }

// With 50 MB held and 30 MB more taken afterwards, the peak reads 80, not 30.
void ResetHeapPeak() { g_peak.store(g_inUse.load(std::memory_order_relaxed), std::memory_order_relaxed); }

long PageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

}  // namespace meru::bench
