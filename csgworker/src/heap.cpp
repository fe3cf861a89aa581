#include "meru/csgworker/heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace meru::csgworker {

void PrepareHeap() {
    constexpr size_t kStep = 64u << 20, kHuge = 2u << 20;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kStep / 2));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(4 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
    const auto start = reinterpret_cast<uintptr_t>(sbrk(0));
    void* block = std::malloc(kStep / 4);  // makes the heap grow by the step now
    if (!block) return;
    const auto at = reinterpret_cast<uintptr_t>(block);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0));
    // Only when the heap grew for the block (another allocator may serve it elsewhere).
    const uintptr_t from = (at + kHuge - 1) & ~(kHuge - 1), to = end & ~(kHuge - 1);
    if (end >= start + kStep / 4 && at < end && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    std::free(block);
}

}  // namespace meru::csgworker
