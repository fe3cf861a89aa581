#include <gtest/gtest.h>

#include "meru/csgworker/cells.h"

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
    CCSGTriangle b1 = tri({7.2, 6.2, 4.2}, {10.5, 6.2, 4.2}, {7.2, 8.5, 4.9}, 2);  // x 9-12, y 8-10: meets a1 in (9, 8, 6)
    CCSGTriangle a2 = tri({20.2, 20.2, 20.2}, {20.8, 20.2, 20.2}, {20.2, 20.8, 20.2}, 1);  // one lone cell
    CCSGTriangle a3 = tri({4.6, 4.6, 4.6}, {5.4, 4.6, 4.6}, {4.6, 5.4, 4.6}, 1);  // inside a1's cells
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

    for (CCSGComponent* c : grid.components()) grid.CollectComponentTriangles(*c, poller);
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

}  // namespace
}  // namespace meru::csgworker
