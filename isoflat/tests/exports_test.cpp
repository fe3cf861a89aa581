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

TEST(Exports, DynamicSymbolsAreTheEntryPointTable) {
    const auto expected = meru::testing::nameList("isoflat/tests/data/exports.txt");
    EXPECT_EQ(expected.size(), 82u);
    EXPECT_EQ(meru::testing::exportedSymbols(MRISO13584W_LIBRARY_PATH), expected);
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
    for (const char* name : {"INFGE1", "INFGE2", "INFAD1", "INFAD2"})
        EXPECT_EQ(libraryOf(name), "libtessaron.so") << name;
    for (const char* name : {"INFGE_1", "INFGE_2", "INFAD_1", "INFAD_2", "INFGE2_MF", "DUP_ENT"})
        EXPECT_EQ(libraryOf(name), "libMRISO13584W.so") << name;
}

}  // namespace
