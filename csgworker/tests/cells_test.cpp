#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <random>

#include "csg_shapes.h"
#include "meru/csgworker/cells.h"
#include "meru/csgworker/largepages.h"
#include "meru/csgworker/neighbours.h"

namespace meru::csgworker {
namespace {

CCSGTriangle tri(CCSGPoint a, CCSGPoint b, CCSGPoint c, int operand) {
    CCSGTriangle t(a, b, c);
    t.Refresh();
    t.operand = operand;
    return t;
}

TEST(CellGrid, CubeOfSide36HasUnitCells) {
    CellGrid grid;
    grid.BuildCells({0, 0, 0}, {36, 36, 36});
    EXPECT_EQ(grid.cellSize(), (CCSGPoint{1, 1, 1}));
    EXPECT_EQ(grid.gridMin(), (CCSGPoint{-2, -2, -2}));
    EXPECT_EQ(grid.gridMax(), (CCSGPoint{38, 38, 38}));
    EXPECT_EQ(grid.CellOf({38, 38, 38}), (std::array<int, 3>{39, 39, 39})) << "grid maximum: last cell";
    EXPECT_EQ(grid.CellOf({36, 0, 0.5}), (std::array<int, 3>{38, 2, 2}));
    EXPECT_EQ(grid.CellOf({-100, 1e9, -2}), (std::array<int, 3>{0, 39, 0})) << "clamped";
}

TEST(CellGrid, ZeroExtentAxisGetsAUsableCell) {
    CellGrid grid;
    grid.BuildCells({0, 0, 5}, {36, 72, 5});  // everything in the plane z = 5
    EXPECT_EQ(grid.cellSize().z, 2);
    CCSGTriangle t = tri({1, 1, 5}, {30, 1, 5}, {1, 60, 5}, 2);
    grid.AssignSurface(kBSurface, {&t});
    std::vector<CCSGTriangle*> found;
    grid.CollectAlongRay(kBSurface, {10, 10, 5}, {0.1, 0.2, 1}, found);  // the walk ends
    EXPECT_EQ(found.size(), 1u);

    CellGrid point;
    point.BuildCells({3, 3, 3}, {3, 3, 3});
    EXPECT_EQ(point.cellSize(), (CCSGPoint{1, 1, 1}));
    found.clear();
    point.CollectAlongRay(kBSurface, {3, 3, 3}, {1, 1, 1}, found);
    EXPECT_TRUE(found.empty());
}

TEST(CellGrid, ComponentsStopAtCellsOfBothOperands) {
    CellGrid grid;
    grid.BuildCells({0, 0, 0}, {36, 36, 36});
    // Cell (i, j, k) covers [i - 2, i - 1) on x and so on.
    CCSGTriangle a1 = tri({4.5, 4.5, 4.5}, {7.5, 4.5, 4.5}, {4.5, 6.5, 4.5}, 1);  // cells x 6-9, y 6-8, z 6
    CCSGTriangle b1 =
        tri({7.2, 6.2, 4.2}, {10.5, 6.2, 4.2}, {7.2, 8.5, 4.9}, 2);  // x 9-12, y 8-10: meets a1 in (9, 8, 6)
    CCSGTriangle a2 = tri({20.2, 20.2, 20.2}, {20.8, 20.2, 20.2}, {20.2, 20.8, 20.2}, 1);  // one lone cell
    CCSGTriangle a3 = tri({4.6, 4.6, 4.6}, {5.4, 4.6, 4.6}, {4.6, 5.4, 4.6}, 1);           // inside a1's cells
    for (CCSGTriangle* t : {&a1, &b1, &a2, &a3}) grid.AssignToCells(*t);
    grid.UpdateStates();
    Poller poller(nullptr);
    grid.BuildComponents(poller);

    const CCSGCell& both = grid.cell(CellGrid::Index(9, 8, 6));
    EXPECT_EQ(both.state, 3);
    EXPECT_EQ(both.component, -1);
    const CCSGCell& lone = grid.cell(CellGrid::Index(22, 22, 22));
    EXPECT_EQ(lone.state, 1);
    EXPECT_GE(lone.component, 0) << "the lone cell keeps the id of its discarded component";

    ASSERT_EQ(grid.components().size(), 2u);
    const CCSGComponent& ca = *grid.components()[0];
    const CCSGComponent& cb = *grid.components()[1];
    EXPECT_EQ(ca.cellCount, 11);
    EXPECT_EQ(cb.cellCount, 11);
    EXPECT_LT(ca.id, cb.id);
    for (const CCSGComponent* c : grid.components()) EXPECT_NE(c->id, lone.component);

    grid.CollectComponentTriangles(poller);
    ASSERT_EQ(ca.triangles.size(), 1u);
    EXPECT_EQ(ca.triangles[0], &a3) << "a1 reaches into the shared cell and stays out";
    EXPECT_TRUE(cb.triangles.empty());
    EXPECT_TRUE(a1.inComponent);
}

TEST(CellGrid, RayCollectsTheTrianglesOfItsCells) {
    CellGrid grid;
    grid.BuildCells({0, 0, 0}, {36, 36, 36});
    CCSGTriangle wall = tri({30, 0, 0}, {30, 36, 0}, {30, 0, 36}, 1);
    CCSGTriangle other = tri({30, 0, 0}, {30, 36, 0}, {30, 0, 36}, 2);
    CCSGTriangle far = tri({0, 30, 30}, {1, 30, 30}, {0, 31, 30}, 1);
    grid.AssignSurface(kASurface, {&wall, &far});
    grid.AssignSurface(kBSurface, {&other});
    std::vector<CCSGTriangle*> found;
    grid.CollectAlongRay(kASurface, {10, 5, 5}, {1, 0.01, 0.02}, found);
    ASSERT_EQ(found.size(), 1u) << "each triangle once, only from the cells passed";
    EXPECT_EQ(found[0], &wall);
    EXPECT_EQ(grid.CountRayHits(kASurface, {10, 5, 5}, {1, 0.01, 0.02}), 1);
    found.clear();
    grid.CollectAlongRay(kASurface, {10, 5, 5}, {-1, 0.01, 0.02}, found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(grid.CountRayHits(kASurface, {10, 5, 5}, {-1, 0.01, 0.02}), 0);
}

// A ray that crosses a triangle between two of its samples: from cell (3, 2, 1) the ray rises
// through the triangle flat at z = 0 (listed in cells k = 2 only, i = 3) at x = 1.25, and its next
// sample, 0.9 on, lies at x = 2.05 in cell i = 4. The samples pass none of the triangle's cells,
// the crossing counts all the same.
TEST(CellGrid, RayCountsACrossingBetweenItsSamples) {
    CellGrid grid;
    grid.BuildCells({0, 0, 0}, {36, 36, 36});
    CCSGTriangle flat = tri({1.2, 0, 0}, {1.5, 0, 0}, {1.2, 0.9, 0}, 1);
    grid.AssignSurface(kASurface, {&flat});
    const CCSGPoint origin{1.15, 0.3, -0.01}, dir{1, 0, 0.1};
    std::vector<CCSGTriangle*> found;
    grid.CollectAlongRay(kASurface, origin, dir, found);
    EXPECT_TRUE(found.empty()) << "no sample in the triangle's cells";
    EXPECT_EQ(grid.CountRayHits(kASurface, origin, dir), 1);
    EXPECT_EQ(grid.CountRayHits(kASurface, origin, {-1, 0, -0.1}), 0);
}

// The count by definition: every triangle of the surface that the ray crosses, counted once.
int hitsByDefinition(const std::vector<CCSGTriangle*>& surface, const CCSGPoint& origin, const CCSGPoint& dir) {
    int hits = 0;
    for (const CCSGTriangle* t : surface) {
        RayTarget target{{t->V[0], t->V[1], t->V[2]}, t->n, DropAxis(t->n)};
        hits += RayCrosses(target, origin, dir) ? 1 : 0;
    }
    return hits;
}

// Shapes whose triangles are small, long and thin, or in a flat box; rays from the other shape's
// centroids, from the surface's own centroids and from grid corners, some along the axes.
TEST(CellGrid, RayHitsAgreeWithEveryTriangleCrossedOnEveryRay) {
    struct Case {
        const char* name;
        shapes::Mesh surface, other;
    };
    shapes::Mesh plate = shapes::Box({-110, -80, 0}, {110, 80, 10});
    for (int i = 0; i < 6; ++i) shapes::Append(plate, shapes::Cylinder({-90.0 + 35 * i, 0, -5}, 6, 20, 24));
    const Case cases[] = {
        {"sphere", shapes::Sphere({0, 0, 0}, 10, 32, 16), shapes::Box({-3, -3, -3}, {12, 12, 12})},
        {"long cylinder", shapes::Cylinder({1, 2, -5}, 8, 40, 200), shapes::Box({-20, -20, 0}, {20, 20, 30})},
        {"flat plate with holes", plate, shapes::Cylinder({0, 0, -5}, 30, 20, 64)},
        // Caps of 3,000 slivers; the box's centroids lie around the axis, their rays cross the caps
        // near the centre.
        {"fine cylinder", shapes::Cylinder({1, 2, -5}, 8, 40, 3000), shapes::Box({-1, 0, -3}, {3, 4, 33})},
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CCSGTriangle> own, other;
        for (const CCSGTriangle& t : c.surface.triangles) own.push_back(tri(t.V[0], t.V[1], t.V[2], 2));
        for (const CCSGTriangle& t : c.other.triangles) other.push_back(tri(t.V[0], t.V[1], t.V[2], 1));
        CCSGPoint lo{1e30, 1e30, 1e30}, hi{-1e30, -1e30, -1e30};
        std::vector<CCSGTriangle*> surface;
        for (auto* list : {&own, &other})
            for (CCSGTriangle& t : *list) {
                lo = {std::min(lo.x, t.boxMin.x), std::min(lo.y, t.boxMin.y), std::min(lo.z, t.boxMin.z)};
                hi = {std::max(hi.x, t.boxMax.x), std::max(hi.y, t.boxMax.y), std::max(hi.z, t.boxMax.z)};
            }
        for (CCSGTriangle& t : own) surface.push_back(&t);
        CellGrid grid;
        grid.BuildCells(lo, hi);
        grid.AssignSurface(kBSurface, surface);
        std::vector<CCSGPoint> origins;
        for (size_t i = 0; i < other.size(); i += other.size() / 40 + 1) origins.push_back(other[i].centroid);
        for (size_t i = 0; i < own.size(); i += own.size() / 40 + 1) origins.push_back(own[i].centroid);
        origins.push_back(grid.gridMin());
        origins.push_back(grid.gridMax());
        int crossings = 0;
        for (size_t i = 0; i < origins.size(); ++i) {
            CCSGPoint dir{unit(random), unit(random), unit(random)};
            if (i % 5 == 1) dir = {0, 0, dir.z};  // along an axis
            if (i % 5 == 2) dir = {dir.x, 0, dir.z};
            const int expected = hitsByDefinition(surface, origins[i], dir);
            ASSERT_EQ(grid.CountRayHits(kBSurface, origins[i], dir), expected) << "ray " << i;
            crossings += expected;
        }
        EXPECT_GT(crossings, static_cast<int>(origins.size()) / 2) << "the rays must meet the surface";
    }
}

// The faces of a cylinder of radius 8 and length 40 along z, as the ray tree takes them.
std::vector<RayTarget> CylinderTargets(int sides) {
    std::vector<RayTarget> targets;
    for (const CCSGTriangle& t : shapes::Cylinder({0, 0, 0}, 8, 40, sides).triangles) {
        const CCSGTriangle c(t.V[0], t.V[1], t.V[2]);
        targets.push_back({{c.V[0], c.V[1], c.V[2]}, c.n, DropAxis(c.n)});
    }
    return targets;
}

// A ray across the caps of 20,000 slivers meets the bounds of few of them, wherever it crosses the
// caps: the boxes alone let thousands through near the centre, where they all overlap, 1,100 at
// half a unit from it, and over a hundred at the rim.
TEST(RayTree, FewCandidatesOnACapOfSlivers) {
    const std::vector<RayTarget> targets = CylinderTargets(20000);
    RayTree tree;
    tree.Build(targets, 1e-8);
    struct Case {
        double r;  // from the axis, where the ray enters
        int most;
    };
    for (const auto [r, most] : {Case{0.05, 400}, Case{0.5, 120}, Case{2.0, 60}, Case{7.9, 30}}) {
        const CCSGPoint origin{r * 0.6, r * 0.8, 45}, dir{0.01, -0.02, -1};
        int candidates = 0, hits = 0;
        tree.ForEachNear(origin, dir, [&](size_t n) {
            ++candidates;
            hits += RayCrosses(targets[n], origin, dir) ? 1 : 0;
        });
        EXPECT_EQ(hits, 2) << "r " << r;  // both caps
        EXPECT_LE(candidates, most) << "r " << r;
    }
}

// A freed block comes back for the next array of about its size, whole large pages from a large
// page's start; an array of another size gets a block of its own.
TEST(LargePages, AFreedBlockServesTheNextArrayOfItsSize) {
    constexpr std::size_t kThree = std::size_t{3} << 20, kFour = std::size_t{4} << 20, kNine = std::size_t{9} << 20;
    auto* first = static_cast<unsigned char*>(AllocateLarge(kThree));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % kLargePage, 0u);
    first[0] = first[kThree - 1] = 7;
    FreeLarge(first, kThree);
    void* again = AllocateLarge(kFour);
    EXPECT_EQ(again, first);
    void* other = AllocateLarge(kNine);
    EXPECT_NE(other, again);
    static_cast<unsigned char*>(other)[kNine - 1] = 1;
    FreeLarge(other, kNine);
    FreeLarge(again, kFour);
    // Arrays of large pages grow and shrink through the same blocks.
    std::vector<int, LargeAllocator<int>> numbers(kNine / sizeof(int), 5);
    numbers.resize(2 * numbers.size(), 6);
    EXPECT_EQ(numbers.front(), 5);
    EXPECT_EQ(numbers.back(), 6);
}

TEST(LargePages, NoBlockForAnAbsurdSize) {
    EXPECT_THROW(AllocateLarge(std::numeric_limits<std::size_t>::max()), std::bad_alloc);
    EXPECT_THROW(AllocateLarge(std::numeric_limits<std::size_t>::max() / 2), std::bad_alloc);
}

// Corners a few units of the last place apart are one; an edge of two fragments links them both
// ways, an edge of three links none, and the operands' corners stay apart.
TEST(Neighbours, EdgesOfExactlyTwoFragmentsLink) {
    // Off the grid's lines: the nudged corner falls in its partner's cell.
    constexpr double o = 0.12345678912;
    const double nudged = std::nextafter(1.0 + o, 2.0);
    std::vector<CCSGTriangle> list = {
        tri({o, o, 0}, {1 + o, o, 0}, {o, 1 + o, 0}, 1),           // 0: across its edge 1-2 from 1
        tri({nudged, o, 0}, {1 + o, 1 + o, 0}, {o, 1 + o, 0}, 1),  // 1
        tri({5 + o, o, 0}, {6 + o, o, 0}, {5 + o, 1 + o, 0}, 1),   // 2, 3, 4: one edge, three fragments
        tri({6 + o, o, 0}, {5 + o, o, 0}, {5 + o, o - 1, 0}, 1),  tri({5 + o, o, 0}, {6 + o, o, 0}, {5 + o, o, 1}, 1),
        tri({o, o, 0}, {1 + o, o, 0}, {o, o - 1, 0}, 2),  // 5: fragment 0's edge, the other operand
    };
    std::vector<CCSGTriangle*> fragments;
    for (CCSGTriangle& t : list) fragments.push_back(&t);
    Neighbours nb;
    nb.Build(fragments, 1e-9, [](const CCSGTriangle&) { return true; });
    EXPECT_EQ(nb.Across(0, 1), 1);
    EXPECT_EQ(nb.Across(1, 2), 0);
    EXPECT_EQ(nb.CornerOf(0, 1), nb.CornerOf(1, 0));
    for (size_t f = 2; f < list.size(); ++f)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(nb.Across(f, k), -1) << f << " " << k;
    EXPECT_EQ(nb.At(nb.CornerOf(2, 0)).size(), 3u);
    EXPECT_NE(nb.CornerOf(5, 0), nb.CornerOf(0, 0));
    EXPECT_EQ(nb.Corners(), 4u + 5u + 3u);
}

// Pairs of fragments far apart: most corners are new, the table of corners grows several times
// over, and every pair is still linked, and only to its partner.
TEST(Neighbours, ManyDistinctCornersStayLinked) {
    std::vector<CCSGTriangle> list;
    for (int i = 0; i < 3000; ++i) {
        const double x = 3.0 * i;
        list.push_back(tri({x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}, 1));
        list.push_back(tri({x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}, 1));
    }
    std::vector<CCSGTriangle*> fragments;
    for (CCSGTriangle& t : list) fragments.push_back(&t);
    Neighbours nb;
    nb.Build(fragments, 1e-9, [](const CCSGTriangle&) { return true; });
    ASSERT_EQ(nb.Corners(), 4u * 3000);
    for (int i = 0; i < 3000; ++i) {
        const auto a = static_cast<size_t>(2 * i), b = a + 1;
        EXPECT_EQ(nb.Across(a, 1), static_cast<int>(b)) << i;
        EXPECT_EQ(nb.Across(b, 2), static_cast<int>(a)) << i;
        EXPECT_EQ(nb.Across(a, 0) + nb.Across(a, 2) + nb.Across(b, 0) + nb.Across(b, 1), -4) << i;
    }
}

// On a cap of slivers beside the side of a cylinder, the search that passes over the nodes of
// faces parallel to a plane finds what the plain search finds with the same test, on every segment.
TEST(RayTree, SearchOffAPlaneFindsWhatThePlainSearchFinds) {
    const std::vector<RayTarget> targets = CylinderTargets(2000);
    RayTree tree;
    tree.Build(targets, 1e-8);
    const CCSGPoint up{0, 0, 1};
    const double tol = 2e-6;
    auto test = [&](const CCSGPoint& p, const CCSGPoint& q) {
        return [&, p, q](size_t n) {
            return !(std::fabs(targets[n].n.Dot(up)) > 1 - 1e-4) && SegmentMeets(targets[n], p, q, tol);
        };
    };
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(-9, 9), step(-0.5, 0.5);
    int meeting = 0;
    for (int i = 0; i < 2000; ++i) {
        const CCSGPoint p{across(random), across(random), 40 - 1e-6};
        const CCSGPoint q = p + CCSGPoint{step(random), step(random), 0};
        const bool plain = tree.AnyNearSegment(p, q, tol, test(p, q));
        EXPECT_EQ(tree.AnyNearSegmentOffPlane(p, q, tol, up, test(p, q)), plain) << i;
        meeting += plain ? 1 : 0;
    }
    EXPECT_GT(meeting, 10);  // the segments that cross the rim
    EXPECT_LT(meeting, 200);
}

}  // namespace
}  // namespace meru::csgworker
