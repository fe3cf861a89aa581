// Memory with reporting, and a hook that lets tests make an allocation fail.
#include <cstdlib>

#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

namespace {
// Wraps the C allocation functions so that a failure is reported as message 101 under the caller's
// name. The countdown lets one chosen allocation fail on purpose.
int g_failCountdown = 0;

bool injectFailure() {
    if (g_failCountdown <= 0) return false;
    // A countdown of 3 lets two allocations through and fails the third; at 0 the hook is off
    // again.
    return --g_failCountdown == 0;
}

void reportFailure(long long size, const char* name) { TsKrnlReport(tl::Error, 101, name, static_cast<int>(size)); }
}  // namespace

void TsKrnlFailAllocation(int n) { g_failCountdown = n; }

void* TsKrnlMalloc(size_t size, const char* name) {
    // Size 0 asks for one byte, so a null result always means failure.
    void* p = injectFailure() ? nullptr : std::malloc(size ? size : 1);
    if (!p) reportFailure(static_cast<long long>(size), name);
    return p;
}

// A null block is not allocated, and a negative size frees the block. When growing fails, the old
// block stays valid and still belongs to the caller.
void* TsKrnlRealloc(void* block, long long size, const char* name) {
    if (!block) return nullptr;
    if (size < 0) {
        std::free(block);
        return nullptr;
    }
    void* p = injectFailure() ? nullptr : std::realloc(block, size ? static_cast<size_t>(size) : 1);
    if (!p) reportFailure(size, name);
    return p;
}

void TsKrnlFree(void* block) { std::free(block); }
