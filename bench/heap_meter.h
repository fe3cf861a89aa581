// The heap a benchmark's code holds: every operator new and delete of the process (the kernel's
// libraries included) is counted, so that the most held during a run can be read after it.
#pragma once
#include <cstddef>

namespace meru::bench {

// Bytes held through operator new now (as the allocator hands them out, rounding included).
std::size_t HeapInUse();

// The most bytes held at once since the last ResetHeapPeak.
std::size_t HeapPeak();

// Starts a new peak from what is held now.
void ResetHeapPeak();

// The minor and major page faults of the process so far.
long PageFaults();

}  // namespace meru::bench
