#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "csg_shapes.h"
#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/boxgrid.h"
#include "meru/csgworker/triangletree.h"

namespace meru::csgworker {
namespace triangletree_test {

std::vector<const CCSGPoint*> cornersOf(const std::vector<CCSGTriangle>& triangles) {
    std::vector<const CCSGPoint*> corners;
    for (const CCSGTriangle& t : triangles) corners.push_back(t.V);
    return corners;
}

std::vector<int> sorted(std::vector<int> found) {
    std::sort(found.begin(), found.end());
    return found;
}

// Parts turned off the axes, whose slanted triangles have boxes far larger than themselves, and
// the same on the axes: the tree finds every pair that may cut each other, each once, with few
// others; for the long thin sides of crossing cylinders far fewer than a grid of the cells the
// triangles pass through.
TEST(TriangleTree, FindsEveryPairThatMayCut) {
    struct Case {
        const char* name;
        shapes::Mesh a, b;
        bool crossing;  // the grid finds at least twice as many
    };
    const shapes::Mesh cylinderA = shapes::Cylinder({0, 0, -20}, 10, 40, 96, 2);
    const shapes::Mesh cylinderB = shapes::Cylinder({-20, 1, 2}, 7, 40, 96, 0);
    const shapes::Mesh block = shapes::Box({-20, -20, 0}, {20, 20, 30});
    const shapes::Mesh hole = shapes::Cylinder({1, 2, -5}, 8, 40, 148);
    const Case cases[] = {
        {"turned crossing cylinders", shapes::Turned(cylinderA), shapes::Turned(cylinderB), true},
        {"crossing cylinders", cylinderA, cylinderB, true},
        {"turned block and cylinder", shapes::Turned(hole), shapes::Turned(block), false},
    };
    for (const Case& c : cases) {
        const double scale = 40;
        TriangleTree tree(cornersOf(c.b.triangles), 2 * kApartRelative * scale);
        std::vector<BoxGrid::Box> boxes;
        for (const CCSGTriangle& t : c.b.triangles) boxes.push_back({t.boxMin, t.boxMax});
        BoxGrid grid(boxes, cornersOf(c.b.triangles), kApartRelative * scale);
        size_t candidates = 0, gridCandidates = 0, pairs = 0;
        std::vector<int> found, inCells;
        for (const CCSGTriangle& t : c.a.triangles) {
            tree.Query(t.V, found);
            grid.QueryTriangle(t.V, t.boxMin, t.boxMax, inCells);
            found = sorted(found);
            candidates += found.size();
            gridCandidates += inCells.size();
            ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << c.name << ": each once";
            for (size_t i = 0; i < c.b.triangles.size(); ++i)
                if (MayCutEachOther(t, c.b.triangles[i])) {
                    ++pairs;
                    EXPECT_TRUE(std::binary_search(found.begin(), found.end(), static_cast<int>(i))) << c.name;
                }
        }
        EXPECT_GT(pairs, 100u) << c.name;
        EXPECT_LE(candidates, 3 * pairs) << c.name;
        if (c.crossing) {
            EXPECT_LE(2 * candidates, gridCandidates) << c.name;
        }
    }
}

// A strip of eight long thin triangles side by side (x from 0 to 40, y from 0 to 0.4, on z = 0),
// turned off the axes, against triangles inside the strip's box on the axes: one that crosses the
// strip is found, one over it or beside it by 0.3 only with a margin above that.
TEST(TriangleTree, LeavesOutTrianglesBesideATurnedRun) {
    std::vector<CCSGTriangle> strip;
    for (int i = 0; i < 4; ++i) {
        const double y0 = 0.1 * i, y1 = y0 + 0.1;
        strip.emplace_back(shapes::Turned({0, y0, 0}), shapes::Turned({40, y0, 0}), shapes::Turned({40, y1, 0}));
        strip.emplace_back(shapes::Turned({0, y0, 0}), shapes::Turned({40, y1, 0}), shapes::Turned({0, y1, 0}));
    }
    struct Case {
        const char* name;
        CCSGPoint a, b, c;
        double margin;
        bool found;
    };
    const Case cases[] = {
        {"across the strip", {20, -1, -1}, {20, 2, -1}, {20, 0.5, 1}, 0, true},
        {"over it, margin 0.2", {10, 0, 0.3}, {12, 0, 0.3}, {10, 0.4, 0.3}, 0.2, false},
        {"over it, margin 0.4", {10, 0, 0.3}, {12, 0, 0.3}, {10, 0.4, 0.3}, 0.4, true},
        {"beside it, margin 0.2", {10, 0.7, -1}, {12, 0.7, -1}, {10, 0.7, 1}, 0.2, false},
        {"beside it, margin 0.4", {10, 0.7, -1}, {12, 0.7, -1}, {10, 0.7, 1}, 0.4, true},
    };
    for (const Case& c : cases) {
        TriangleTree tree(cornersOf(strip), c.margin);
        const CCSGPoint v[3] = {shapes::Turned(c.a), shapes::Turned(c.b), shapes::Turned(c.c)};
        std::vector<int> found;
        tree.Query(v, found);
        EXPECT_EQ(!found.empty(), c.found) << c.name;
    }
}

// A triangle with a corner that is not a number or is infinite is found by every query, and a
// query with such a corner finds every triangle; the others are found as ever.
TEST(TriangleTree, TakesCornersThatAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::vector<CCSGTriangle> triangles{
        CCSGTriangle({0, 0, 0}, {4, 0, 0}, {0, 4, 1}), CCSGTriangle({1, 1, 0}, {5, 1, 3}, {1, 5, 0}),
        CCSGTriangle({nan, 0, 0}, {4, 4, 4}, {0, 4, 0}), CCSGTriangle({0, 0, 0}, {inf, 1, 1}, {0, 1, 0}),
        CCSGTriangle({100, 100, 100}, {101, 100, 100}, {100, 101, 100})};
    TriangleTree tree(cornersOf(triangles), 1e-7);
    std::vector<int> found;
    tree.Query(triangles[0].V, found);
    EXPECT_EQ(sorted(found), (std::vector<int>{0, 1, 2, 3}));
    const CCSGPoint broken[3] = {{0, 0, 0}, {nan, 1, 0}, {0, 1, 0}};
    tree.Query(broken, found);
    EXPECT_EQ(sorted(found), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace triangletree_test
}  // namespace meru::csgworker
