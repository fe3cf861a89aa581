// The IVTOAN1 roots through the parts library itself (the part entry and the real roots), beside
// the model tables that run this series' test library.
#pragma once
#include <string>

#include "parttest/family_table.h"

namespace to_test {

inline parttest::Series roots() {
    parttest::Series s = parttest::thisSeries();
    s.name = "to-roots";
    s.library = TIVREND_LIBRARY;
    return s;
}

// A run of the family's own set with one change refused, the message naming the value; the
// information entity's place is not checked.
inline parttest::Row refusedRun(const char* family, const char* label, const char* changes, int code,
                                const std::string& fault) {
    return {.values = family,
            .label = label,
            .changes = changes,
            .code = code,
            .status = parttest::kRefused,
            .fault = std::string(family) + ": " + fault};
}

}  // namespace to_test
