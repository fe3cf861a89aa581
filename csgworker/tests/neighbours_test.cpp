#include "meru/csgworker/neighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace meru::csgworker {
namespace {

// F's lower edge runs from (0, 0) to (4, 0); below it the fragments were cut at (2, 0), so no edge
// of theirs is F's edge: they lie along it, each from one of its corners.
TEST(Neighbours, EdgesAlongOneLineOverlap) {
    struct Case {
        CCSGPoint a, b, c;  // edge 0 from a to b
        bool along;
    };
    const Case cases[] = {
        {{2, 0, 0}, {0, 0, 0}, {1, -2, 0}, true},       // from F's first corner
        {{4, 0, 0}, {2, 0, 0}, {3, -2, 0}, true},       // from its second corner
        {{0, 0, 0}, {-2, 0, 0}, {-1, -2, 0}, false},    // the same line, the other way
        {{2, -1e-3, 0}, {0, 0, 0}, {1, -2, 0}, false},  // off the line
        {{2, -1e-12, 0}, {4, 0, 0}, {3, -2, 0}, true},  // off it by less than the rounding of a cut
        {{1e-12, 0, 0}, {0, 0, 0}, {0, -1, 0}, false},  // too short to tell a direction
    };
    for (const Case& c : cases) {
        CCSGTriangle f({0, 0, 0}, {4, 0, 0}, {0, 4, 0}), g(c.a, c.b, c.c);
        std::vector<CCSGTriangle*> fragments{&f, &g};
        Neighbours n;
        n.Build(fragments, 1e-10, 1e-8, [](const CCSGTriangle&) { return true; });
        const auto fAlong = n.Along(0, 0), gAlong = n.Along(1, 0);
        EXPECT_EQ(n.Across(0, 0), -1);
        EXPECT_EQ(std::count(fAlong.begin(), fAlong.end(), 1), c.along ? 1 : 0) << c.a.x << " " << c.a.y;
        EXPECT_EQ(std::count(gAlong.begin(), gAlong.end(), 0), c.along ? 1 : 0) << c.a.x << " " << c.a.y;
    }
}

}  // namespace
}  // namespace meru::csgworker
