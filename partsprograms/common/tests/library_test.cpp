// libTivrend as the part call loads it: it exports only its entry, and a part name is answered
// by its table.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "meru/process.h"
#include "tessaron/part_call.h"

namespace {

TEST(Library, ExportsOnlyTheEntry) {
    auto r = meru::process::run("/usr/bin/nm", {"-D", "--defined-only", TIVREND_LIBRARY_PATH});
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
    const std::set<std::string> linkerSymbols = {"__bss_start", "_edata", "_end"};
    std::set<std::string> actual;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string addr, type, name;
        if (f >> addr >> type >> name && !linkerSymbols.count(name)) actual.insert(name);
    }
    EXPECT_EQ(actual, std::set<std::string>{"D99999"});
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
        EXPECT_EQ(Tessaron_getPart(name, TIVREND_LIBRARY_PATH, nullptr, control.data(), values.data(),
                                   texts.data(), nullptr, nullptr),
                  9)
            << name;
    }
    EXPECT_EQ(values, values0);
    Tessaron_resetState();
}

}  // namespace
