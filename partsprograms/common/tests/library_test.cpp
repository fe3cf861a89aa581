// libTivrend as the part call loads it: it exports only its entry, and a part name is answered
// by its table.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "meru/process.h"
#include "meru/testing/support.h"
#include "tessaron/part_call.h"

namespace {

TEST(Library, ExportsOnlyTheEntry) {
    EXPECT_EQ(meru::testing::exportedSymbols(TIVREND_LIBRARY_PATH), std::set<std::string>{"D99999"});
}

TEST(Library, ThePartCallReachesTheTable) {
    std::vector<int32_t> control(311, 0);
    std::vector<double> values(311, 0.0);
    std::string texts(311 * 80, ' ');
    values[3] = 1.0;
    control[1] = 21;
    const auto values0 = values;
    // Names outside the table, and (until its family is built) a name of the table, give 9.
    for (const char* name : {"NOSUCHPART", "ivtagh1kt1", "IVTAGH9KT X"}) {
        EXPECT_EQ(Tessaron_getPart(name, TIVREND_LIBRARY_PATH, nullptr, control.data(), values.data(), texts.data(),
                                   nullptr, nullptr),
                  9)
            << name;
    }
    EXPECT_EQ(values, values0);
    Tessaron_resetState();
}

}  // namespace
