#include "meru/csgworker/largepages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace meru::csgworker {

void* AllocateLarge(std::size_t bytes) {
    const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* p = size >= bytes ? std::aligned_alloc(kLargePage, size) : nullptr;
    if (!p) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Advice only: without huge pages the memory is the same, in small pages.
    ::madvise(p, size, MADV_HUGEPAGE);
#endif
    return p;
}

void FreeLarge(void* p) { std::free(p); }

}  // namespace meru::csgworker
