// The pairs of sides of closed polygons that come near each other: every two sides no farther
// apart than the reach are found, and none whose extents lie farther apart, on profiles whose
// sides run across one another's extents (a star, a comb, a spiral) and on chains that cross
// themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "NearSides.h"

namespace near_sides_test {

using mriso::PlanePoint;
using mriso::SidePair;
using Loop = std::vector<PlanePoint>;

double pointToSegment(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = dx * dx + dy * dy;
    const double t = len > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

double cross(PlanePoint o, PlanePoint a, PlanePoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double segmentDistance(PlanePoint a0, PlanePoint a1, PlanePoint b0, PlanePoint b1) {
    const double d1 = cross(a0, a1, b0), d2 = cross(a0, a1, b1), d3 = cross(b0, b1, a0), d4 = cross(b0, b1, a1);
    if (d1 * d2 < 0 && d3 * d4 < 0) return 0;
    return std::min({pointToSegment(a0, b0, b1), pointToSegment(a1, b0, b1), pointToSegment(b0, a0, a1),
                     pointToSegment(b1, a0, a1)});
}

bool extentsNear(PlanePoint a0, PlanePoint a1, PlanePoint b0, PlanePoint b1, double reach) {
    return std::min(a0.x, a1.x) - std::max(b0.x, b1.x) <= reach &&
           std::min(b0.x, b1.x) - std::max(a0.x, a1.x) <= reach &&
           std::min(a0.y, a1.y) - std::max(b0.y, b1.y) <= reach && std::min(b0.y, b1.y) - std::max(a0.y, a1.y) <= reach;
}

// Compares the pairs found with every pair of sides (of one loop when b is null).
void expectNearSides(const Loop& a, const Loop* b, double reach) {
    const Loop& other = b ? *b : a;
    const auto found = b ? mriso::NearSides(a, *b, reach) : mriso::NearSides(a, reach);
    const std::set<SidePair> got(found.begin(), found.end());
    EXPECT_EQ(got.size(), found.size()) << "a pair found twice";
    const size_t na = a.size(), nb = other.size();
    size_t near = 0;
    for (size_t i = 0; i < na; ++i)
        for (size_t j = b ? 0 : i + 1; j < nb; ++j) {
            const PlanePoint a0 = a[i], a1 = a[(i + 1) % na], b0 = other[j], b1 = other[(j + 1) % nb];
            const bool listed = got.count({i, j}) > 0;
            if (segmentDistance(a0, a1, b0, b1) <= reach) {
                ++near;
                EXPECT_TRUE(listed) << "sides " << i << " and " << j << " are near";
            }
            if (listed) {
                EXPECT_TRUE(extentsNear(a0, a1, b0, b1, reach)) << "sides " << i << " and " << j;
            }
        }
    EXPECT_GT(near, 0u);
}

Loop star(int points, double inner, double outer) {
    Loop l;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * i / points, r = i % 2 ? inner : outer;
        l.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return l;
}

TEST(NearSides, EveryTwoSidesWithinTheReachAreFound) {
    struct Case {
        std::string name;
        Loop loop;
        double reach;
    };
    std::vector<Case> cases = {{"star", star(600, 40, 100), 1e-3}, {"star, wide reach", star(600, 40, 100), 0.5}};
    // A star with one spike bent back across its neighbours.
    Case bent{"star with a crossing spike", star(400, 40, 100), 1e-3};
    bent.loop[100] = {-bent.loop[100].x * 0.2, bent.loop[100].y * 1.3};
    cases.push_back(bent);
    // Teeth 1 wide and 40 high; the gap after tooth 7 is under the reach.
    Case comb{"comb", {}, 1e-3};
    double x = 0;
    for (int k = 0; k < 100; ++k) {
        for (const PlanePoint& p : {PlanePoint{x, 10}, {x, 50}, {x + 1, 50}, {x + 1, 10}}) comb.loop.push_back(p);
        x += k == 7 ? 1.0005 : 2;
    }
    comb.loop.push_back({x - 1, 0});
    comb.loop.push_back({0, 0});
    cases.push_back(comb);
    // The windings of a spiral 0.5 apart, and back along the middle.
    Case spiral{"spiral", {}, 0.3};
    for (int i = 0; i <= 800; ++i) {
        const double a = 0.1 * i;
        spiral.loop.push_back({(5 + 0.5 * a / (2 * M_PI)) * std::cos(a), (5 + 0.5 * a / (2 * M_PI)) * std::sin(a)});
    }
    cases.push_back(spiral);
    // Random chains crossing themselves, corners on a grid so that some lie on sides.
    unsigned seed = 2024;
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int k = 0; k < 10; ++k) {
        Case r{"random " + std::to_string(k), {}, k % 2 ? 0.0 : 0.25};
        for (unsigned i = 0, n = 4 + next() % 80; i < n; ++i)
            r.loop.push_back({double(next() % 16), double(next() % 16)});
        cases.push_back(r);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNearSides(c.loop, nullptr, c.reach);
    }
}

TEST(NearSides, SidesOfTwoLoops) {
    // A gear-like outer loop and a ring of holes, one of them within the reach of the outer loop.
    const Loop outer = star(300, 95, 100);
    Loop holes;
    for (int i = 0; i < 200; ++i) {
        const double a = 2 * M_PI * i / 200, r = i == 50 ? 94.9995 : 90;
        holes.push_back({r * std::cos(a), r * std::sin(a)});
    }
    expectNearSides(holes, &outer, 1e-3);
    expectNearSides(outer, &holes, 1e-3);
}

TEST(NearSides, ACornerNotAtAFinitePlaceGivesEveryPair) {
    const Loop loop = {{0, 0}, {10, 0}, {std::numeric_limits<double>::quiet_NaN(), 5}, {10, 10}, {0, 10}};
    EXPECT_EQ(mriso::NearSides(loop, 0.1).size(), 10u);
    EXPECT_EQ(mriso::NearSides(loop, Loop{{0, 0}, {1, 0}, {1, 1}}, 0.1).size(), 15u);
    EXPECT_TRUE(mriso::NearSides(Loop{}, 0.1).empty());
}

}  // namespace near_sides_test
