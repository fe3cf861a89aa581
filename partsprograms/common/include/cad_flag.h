// The CAD flag that the creating entry points take by address: 0 creates the entity in the
// construction database. One flag serves every routine of the library.
#pragma once
#include <cstdint>

namespace tivrend {

inline int32_t cad = 0;

}  // namespace tivrend
