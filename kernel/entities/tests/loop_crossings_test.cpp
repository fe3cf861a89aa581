// Closed chains that cross themselves fall into one simple loop per region they enclose.
#include <gtest/gtest.h>

#include <vector>

#include "LoopCrossings.h"

namespace {

// The signed area of a loop in the x-y plane.
double area(const std::vector<CVec3>& loop) {
    double a = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const CVec3& p = loop[i];
        const CVec3& q = loop[(i + 1) % loop.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

TEST(LoopCrossings, LoopsOfTheRegionsAChainEncloses) {
    struct Case {
        const char* name;
        std::vector<CVec3> corners;
        std::vector<double> areas;  // signed, loop by loop; none: the chain stays whole
    } cases[] = {
        {"square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {}},
        // Crossing at (1, 1): the triangles (1, 1), (2, 2), (2, 0) and (0, 0), (1, 1), (0, 2),
        // run round in opposite senses.
        {"bow tie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}, {-1, 1}},
        // A rib block's loop: the slanted sides cross y = 1 at x = -2.5 and 2.5. The triangles
        // beside the crossings (1.5 by 3) and the strip between them (sides 5 and 4, 1 high).
        {"triangle, strip, triangle",
         {{4, 4, 0}, {4, 1, 0}, {-4, 1, 0}, {-4, 4, 0}, {-2, 0, 0}, {2, 0, 0}},
         {-2.25, 4.5, -2.25}},
        // A five-pointed star: its crossings interleave.
        {"star", {{0, 10, 0}, {5.878, -8.09, 0}, {-9.511, 3.09, 0}, {9.511, 3.09, 0}, {-5.878, -8.09, 0}}, {}},
        // A corner on another side touches it.
        {"corner on a side", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 0, 0}, {0, 2, 0}}, {}},
        // Sides along one line overlap.
        {"overlapping sides", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {3, 2, 0}, {3, 0, 0}, {1, 0, 0}, {0, 2, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loops = mriso::SplitAtCrossings(c.corners, CVec3(0, 0, 1));
        if (c.areas.empty()) {
            ASSERT_EQ(loops.size(), 1u);
            EXPECT_EQ(loops[0].size(), c.corners.size());
            continue;
        }
        ASSERT_EQ(loops.size(), c.areas.size());
        for (size_t i = 0; i < loops.size(); ++i) EXPECT_NEAR(area(loops[i]), c.areas[i], 1e-12) << i;
    }
}

}  // namespace
