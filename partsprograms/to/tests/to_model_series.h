// The TO model tables run the parts of this series' test library, which writes no record of its
// own.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "parttest/family_table.h"

namespace to_test {

inline parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// A driver's model as OpenCASCADE reads it: every solid, the CSG trees (the IVTOAN2 slotted head)
// as the worker's meshes, reads valid, and the boxes are among them.
inline void expectAllRead(const parttest::Result& r, const std::vector<parttest::Box>& boxes) {
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const parttest::ModelRead& read = *r.model;
    ASSERT_TRUE(read.read) << read.output;
    EXPECT_EQ(read.loadFails, 0) << read.output;
    EXPECT_EQ(read.transferFails, 0) << read.output;
    EXPECT_EQ(read.unclosedShells, 0) << read.output;
    EXPECT_EQ(read.solids.size(), r.report["model"]["solids"].size());
    for (const parttest::SolidRead& s : read.solids) {
        EXPECT_TRUE(s.valid) << "not valid: the solid " << parttest::text(s.box);
        EXPECT_GT(s.volume, 0) << "inside out: the solid " << parttest::text(s.box);
    }
    for (const parttest::Box& b : boxes)
        EXPECT_TRUE(parttest::holds(read.boxes(), b)) << "no solid with the box " << parttest::text(b);
}

}  // namespace to_test
