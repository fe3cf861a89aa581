// The TO model tables run the parts of this series' test library, which writes no record of its
// own.
#pragma once
#include "parttest/family_table.h"

namespace to_test {

inline parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

}  // namespace to_test
