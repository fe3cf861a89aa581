// The library exports exactly its entry points, and the names it shares with the 2D interface
// resolve to the right library when a program links both.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "meru/process.h"
#include "meru/testing/support.h"
#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"

namespace {

std::set<std::string> expectedExports() {
    std::ifstream in(meru::testing::sourceDir() / "isoflat/tests/data/exports.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.insert(line);
    return names;
}

TEST(Exports, DynamicSymbolsAreTheEntryPointTable) {
    auto r = meru::process::run("/usr/bin/nm", {"-D", "--defined-only", MRISO13584W_LIBRARY_PATH});
    ASSERT_TRUE(r.status.exitedWith(0)) << r.err;
    const std::set<std::string> linkerSymbols = {"__bss_start", "_edata", "_end"};
    std::set<std::string> actual;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream f(line);
        std::string addr, type, name;
        if (f >> addr >> type >> name && !linkerSymbols.count(name)) actual.insert(name);
    }
    const auto expected = expectedExports();
    EXPECT_EQ(expected.size(), 78u);
    EXPECT_EQ(actual, expected);
}

std::string libraryOf(const char* symbol) {
    void* address = dlsym(RTLD_DEFAULT, symbol);
    if (!address) return "(unresolved)";
    Dl_info info{};
    if (!dladdr(address, &info) || !info.dli_fname) return "(unknown)";
    const std::string path = info.dli_fname;
    return path.substr(path.find_last_of('/') + 1);
}

// This test program links both libraries, as the parts programs do.
TEST(Exports, SharedNamesReachTheirOwnLibrary) {
    // Referenced so that the link keeps both libraries.
    volatile auto keep2d = &INFGE1;
    volatile auto keep3d = &INFGE_1;
    (void)keep2d;
    (void)keep3d;
    for (const char* name : {"INFGE1", "INFGE2", "INFAD1", "INFAD2"}) EXPECT_EQ(libraryOf(name), "libtessaron.so") << name;
    for (const char* name : {"INFGE_1", "INFGE_2", "INFAD_1", "INFAD_2", "INFGE2_MF", "DUP_ENT"})
        EXPECT_EQ(libraryOf(name), "libMRISO13584W.so") << name;
}

}  // namespace
