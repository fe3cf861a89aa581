// The IVTOAN1 roots through the parts library itself (the part entry and the real roots), beside
// the model tables that run this series' test library.
#pragma once
#include "parttest/family_table.h"

namespace to_test {

inline parttest::Series roots() {
    parttest::Series s = parttest::thisSeries();
    s.name = "to-roots";
    s.library = TIVREND_LIBRARY;
    return s;
}

}  // namespace to_test
