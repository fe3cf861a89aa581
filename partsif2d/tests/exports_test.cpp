// The shared library exports exactly its entry points and host exports.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "meru/process.h"
#include "meru/testing/support.h"

namespace {

TEST(Exports, DynamicSymbolsAreTheEntryPointTable) {
    EXPECT_EQ(meru::testing::exportedSymbols(TESSARON_LIBRARY_PATH),
              meru::testing::nameList("partsif2d/tests/data/exports.txt"));
}

}  // namespace
