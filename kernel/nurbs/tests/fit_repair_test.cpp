// Local cubic fitting and the repair of polyline trim loops (routines that nothing calls yet).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CBRepNURBSSurface.h"
#include "CNURBS.h"
#include "TrimLoops.h"

namespace fit_repair_test {

using Points = std::vector<CBRepPoint>;

// The members start out empty and EstimateTangents fills them through its output arguments, so a
// test builds one of these and reads the results. V and S are kept because the call needs
// somewhere to put them.
struct Tangents {
    std::vector<double> t, alpha, L;
    Points T, V, S;
    explicit Tangents(const Points& Q) { CNURBS::EstimateTangents(Q, t, alpha, T, V, S, L); }
};

TEST(EstimateTangents, CollinearPointsBlendEvenly) {
    // The chords measure 1, 2, 1 and 3. They are uneven on purpose: the blend must stay at 0.5
    // whatever the spacing, and L must end at their plain sum, 7, while t is scaled to end at 1.
    const Tangents e({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}, {7, 0, 0}});
    for (double a : e.alpha) EXPECT_DOUBLE_EQ(a, 0.5);
    EXPECT_DOUBLE_EQ(e.t.front(), 0);
    EXPECT_DOUBLE_EQ(e.t.back(), 1);
    EXPECT_DOUBLE_EQ(e.L.back(), 7);
    for (const CBRepPoint& t : e.T) EXPECT_NEAR((t - CBRepPoint(1, 0, 0)).Length(), 0, 1e-12);
}

TEST(FitCubicSegment, PointsOfAPlanarArcFit) {
    Points Q;
    for (int i = 0; i <= 6; ++i) {
        // Steps of 15 degrees, so the seven points span a quarter of the unit circle.
        const double a = i * M_PI / 12;
        Q.emplace_back(std::cos(a), std::sin(a), 0);
    }
    const Tangents e(Q);
    CBRepPoint p1, p2;
    // A polynomial cubic cannot follow a circle exactly. Over a quarter turn its error is a few
    // 1e-4 of the radius, which lies between the two tolerances, so the same points pass at 0.01
    // and fail at 1e-7.
    EXPECT_TRUE(CNURBS::FitCubicSegment({Q, e.T, e.V, e.t, 0, 6, 0.01}, p1, p2));
    EXPECT_FALSE(CNURBS::FitCubicSegment({Q, e.T, e.V, e.t, 0, 6, 1e-7}, p1, p2));
    // Indices 2 and 3 have no point between them that could miss the curve.
    EXPECT_TRUE(CNURBS::FitCubicSegment({Q, e.T, e.V, e.t, 2, 3, 0.01}, p1, p2));  // neighbours
}

// The controls run through v first, then u, so the surface maps (u, v) to (u, v, 0).
CBRepNURBSSurface unitSquare() {
    return CBRepNURBSSurface(1, 1, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}, {0, 0, 1, 1}, {0, 0, 1, 1},
                             {1, 1, 1, 1}, false, false);
}

TrimLoop polylines(const std::vector<Points>& pieces) {
    TrimLoop loop;
    for (const Points& p : pieces) loop.emplace_back(p);
    return loop;
}

TEST(RepairTrimLoop, SeamPieceMovesToTheOtherCopy) {
    // The second piece lies at u = 0 while its neighbours meet it at u = 1, a gap of one whole
    // period.
    TrimLoop loop = polylines({{{0.5, 0.2, 0}, {1, 0.2, 0}},
                               {{0, 0.2, 0}, {0, 0.5, 0}, {0, 0.8, 0}},
                               {{1, 0.8, 0}, {0.5, 0.8, 0}},
                               {{0.5, 0.8, 0}, {0.5, 0.2, 0}}});
    RepairTrimLoop(loop, unitSquare());
    ASSERT_EQ(loop.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(loop[1].ControlPoint(i).X(), 1);
}

TEST(RepairTrimLoop, SnapsSmallGapsAndBridgesTheApexLine) {
    CBRepNURBSSurface cone = unitSquare();
    cone.SetApexParameter(0);
    // Two gaps of different kinds: 0.3 to 0.7 along the apex line v = 0, which takes a new piece
    // at index 1, and 1e-7 at the closing point, which is snapped.
    TrimLoop loop =
        polylines({{{0.2, 0.5, 0}, {0.3, 0, 0}}, {{0.7, 0, 0}, {0.8, 0.5, 0}}, {{0.8, 0.5, 0}, {0.2, 0.5000001, 0}}});
    RepairTrimLoop(loop, cone);
    ASSERT_EQ(loop.size(), 4u);
    EXPECT_NEAR(loop[1].FirstControlPoint().X(), 0.3, 1e-7);
    EXPECT_NEAR(loop[1].LastControlPoint().X(), 0.7, 1e-7);
    EXPECT_DOUBLE_EQ(loop[3].LastControlPoint().Y(), 0.5);  // snapped onto the first start
}

TEST(RepairTrimLoop, LeavesNurbsLoopsAlone) {
    TrimLoop loop;
    // This piece comes from the two-point constructor, not from a point list. It is an open loop,
    // so a repair would show as a moved end.
    loop.emplace_back(CBRepPoint(0, 0.2, 0), CBRepPoint(0, 0.8, 0), 0);
    RepairTrimLoop(loop, unitSquare());
    EXPECT_NEAR(loop[0].LastControlPoint().Y(), 0.8, 1e-6);
}

}  // namespace fit_repair_test
