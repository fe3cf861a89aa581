// Closed chains that cross themselves fall into one simple loop per region they enclose.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LoopCrossings.h"

namespace loop_crossings_test {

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
        // A corner on another side touches it: the triangles either side of the corner, both run
        // round the same way.
        {"corner on a side", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 0, 0}, {0, 2, 0}}, {2, 2}},
        // Two corners on one side: the small rectangles beside the side are run round the other way
        // than the trapezium between the corners.
        {"two corners on a side",
         {{-100, 248, 0},
          {-100, 250, 0},
          {-80, 250, 0},
          {-80, 190, 0},
          {-100, 190, 0},
          {-100, 192, 0},
          {-80, 192, 0},
          {-60, 168, 0},
          {-60, 268, 0},
          {-80, 248, 0}},
         {-40, 1560, -40}},
        // A spike that runs back along itself ends on its own side: no region between.
        {"spike back along a side",
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 3, 0}, {2, 2.5, 0}, {0, 2.5, 0}},
         {}},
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

// The search among the sides near each other finds the meetings that comparing every two sides
// finds.
TEST(LoopCrossings, TheSearchFindsWhatEveryPairFinds) {
    struct Case {
        const char* name;
        std::vector<CVec3> corners;
        CVec3 normal{0, 0, 1};
    };
    std::vector<Case> cases = {
        {"bow tie", {{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}},
        {"star", {{0, 10, 0}, {5.878, -8.09, 0}, {-9.511, 3.09, 0}, {9.511, 3.09, 0}, {-5.878, -8.09, 0}}},
        {"corner on a side", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 0, 0}, {0, 2, 0}}},
        {"corner just off a side", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 1e-10, 0}, {0, 2, 0}}},
        {"overlapping sides", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {3, 2, 0}, {3, 0, 0}, {1, 0, 0}, {0, 2, 0}}},
        {"sides meeting end to end on a line",
         {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 1, 0}, {3, 0, 0}, {5, 0, 0}, {5, 2, 0}, {0, 2, 0}}},
        {"a corner repeated", {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
        {"through one corner twice", {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {2, 2, 0}, {1, 1, 0}, {0, 2, 0}}},
        {"vertical and horizontal sides crossing",
         {{0, 0, 0}, {0, 4, 0}, {1, 4, 0}, {1, 1, 0}, {-1, 1, 0}, {-1, 2, 0}, {3, 2, 0}, {3, 0, 0}}},
        {"tilted plane", {{0, 0, 0}, {2, 2, 2}, {2, 0, 0}, {0, 2, 2}}, CVec3(0, -1, 1)},
        {"far from the origin", {{1e6, 1e6, 5}, {1e6 + 2, 1e6 + 2, 5}, {1e6 + 2, 1e6, 5}, {1e6, 1e6 + 2, 5}}},
    };
    // A comb whose teeth all span the same x: swept along y.
    Case comb{"comb", {}};
    for (int k = 0; k < 40; ++k) {
        comb.corners.push_back({0, 2.0 * k, 0});
        comb.corners.push_back({10, 2.0 * k + 0.5, 0});
        comb.corners.push_back({10, 2.0 * k + 1, 0});
    }
    comb.corners.push_back({-1, 80, 0});
    comb.corners.push_back({5, -1, 0});  // crosses every tooth
    cases.push_back(comb);
    // Random chains: many crossings, corners on a coarse grid so that some lie on sides.
    unsigned seed = 12345;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int k = 0; k < 20; ++k) {
        Case r{"random", {}};
        const unsigned n = 4 + next() % 60;
        for (unsigned i = 0; i < n; ++i) r.corners.push_back({double(next() % 16), double(next() % 16), 0});
        cases.push_back(r);
    }
    // A star of 300 teeth (long sides across one another's extents), one tooth bent back across
    // its neighbours, one corner on the side of the next tooth.
    Case teeth{"star of many teeth", {}};
    for (int i = 0; i < 600; ++i) {
        const double a = 2 * M_PI * i / 600, r = i % 2 ? 40 : 100;
        teeth.corners.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    teeth.corners[200] = {-teeth.corners[200].x * 0.2, teeth.corners[200].y * 1.3, 0};
    teeth.corners[401] = (teeth.corners[402] + teeth.corners[403]) * 0.5;
    cases.push_back(teeth);
    // Many sides close to one circle: only neighbours share extents.
    Case ring{"ring", {}};
    for (int i = 0; i < 2000; ++i)
        ring.corners.push_back({100 * std::cos(i * 0.00314159), 100 * std::sin(i * 0.00314159), 0});
    cases.push_back(ring);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto swept = mriso::MeetingSides(c.corners, c.normal);
        const auto every = mriso::MeetingSides(c.corners, c.normal, true);
        ASSERT_EQ(swept.size(), every.size());
        for (size_t i = 0; i < swept.size(); ++i) {
            EXPECT_EQ(swept[i].first, every[i].first) << i;
            EXPECT_EQ(swept[i].second, every[i].second) << i;
            EXPECT_EQ(swept[i].touch, every[i].touch) << i;
            if (!every[i].touch) {
                EXPECT_EQ(swept[i].alongFirst, every[i].alongFirst) << i;
                EXPECT_EQ(swept[i].alongSecond, every[i].alongSecond) << i;
            }
        }
    }
}

}  // namespace loop_crossings_test
