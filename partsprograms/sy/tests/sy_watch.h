// The SY roots run through the parts library of the tests that watches the global view value,
// the hidden-line mode and the gathered groups (sy_watch_parts).
#pragma once
#include "parttest/watch.h"

namespace sywatch {

inline parttest::Series watched() { return parttest::watch::watched("sy-watch", SY_WATCH_PARTS); }

using parttest::watch::kBack;
using parttest::watch::modelGroup;
using parttest::watch::modelGroupEntries;
using parttest::watch::silhouettes;

}  // namespace sywatch
