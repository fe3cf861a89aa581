// The large tables of a big mesh (tens to thousands of MB at a few hundred thousand profile
// points) on the system's 2 MB pages where it gives them on request: filling such a table then
// takes one page fault each 2 MB instead of each 4 kB, and walking it at random misses the
// address cache far less. The contents and the bytes counted are the same either way; where the
// system has no such pages, or the table is small, nothing changes.
#pragma once
#include <cstddef>

#include "MRISOExport.h"

namespace mriso {

// Asks for large pages under the whole 2 MB pages of [data, data + bytes), before they are first
// written.
MRISO_API void AdviseLargePages(const void* data, std::size_t bytes);

// v.reserve(n), its storage then on large pages.
template <typename Vector>
void ReserveLarge(Vector& v, std::size_t n) {
    v.reserve(n);
    AdviseLargePages(v.data(), v.capacity() * sizeof(typename Vector::value_type));
}

}  // namespace mriso
