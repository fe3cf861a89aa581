// The shared library exports exactly its entry points and host exports.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "meru/process.h"
#include "meru/testing/support.h"

namespace {

std::set<std::string> expectedExports() {
    std::ifstream in(meru::testing::sourceDir() / "partsif2d/tests/data/exports.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

TEST(Exports, DynamicSymbolsAreTheEntryPointTable) {
    auto r = meru::process::run("/usr/bin/nm", {"-D", "--defined-only", TESSARON_LIBRARY_PATH});
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
    std::set<std::string> actual;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string addr, type, name;
        if (f >> addr >> type >> name && (type == "T" || type == "D" || type == "B")) actual.insert(name);
    }
    EXPECT_EQ(actual, expectedExports());
}

}  // namespace
