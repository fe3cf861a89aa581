#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "closedness.h"
#include "csg_shapes.h"
#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/boxgrid.h"
#include "meru/csgworker/partnertree.h"

namespace meru::csgworker {
namespace {

CCSGTriangle made(const CCSGPoint& a, const CCSGPoint& b, const CCSGPoint& c) {
    CCSGTriangle t(a, b, c);
    t.ComputeCentroid();
    t.ComputeBox();
    return t;
}

// A triangle against a box or a fragment, by the margin: near or apart.
struct NearCase {
    const char* name;
    CCSGPoint a, b, c;
    double margin;
    bool near;
};

// The unit box against triangles that its own box axes, the triangle's normal or only the
// crossing of an edge with a box axis keeps apart, by less and by more than the margin.
TEST(PartnerTree, TriangleNearBox) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const NearCase cases[] = {
        {"beside the box on x", {3, 0, 0}, {4, 0, 0}, {3, 1, 0}, 0, false},
        {"through the box", {-1, 0.5, 0.5}, {2, 0.5, 0.5}, {0.5, 2, 0.5}, 0, true},
        // z = 1.3 over the box: 0.3 away.
        {"above, margin 0.2", {-1, -1, 1.3}, {3, -1, 1.3}, {-1, 3, 1.3}, 0.2, false},
        {"above, margin 0.4", {-1, -1, 1.3}, {3, -1, 1.3}, {-1, 3, 1.3}, 0.4, true},
        // x + y = 2.2 at z = 0.5 misses the edge x = y = 1 by 0.2 / sqrt(2) = 0.141 across it,
        // though the boxes overlap and the plane z = 0.5 cuts the box.
        {"past the corner, margin 0.05", {2.2, 0, 0.5}, {0, 2.2, 0.5}, {3, 3, 0.5}, 0.05, false},
        {"past the corner, margin 0.15", {2.2, 0, 0.5}, {0, 2.2, 0.5}, {3, 3, 0.5}, 0.15, true},
        // x + y + z = 3.3 passes the corner (1, 1, 1) by 0.3 / sqrt(3); widened by 0.15 the
        // corner's sum is 3.45.
        {"plane past the corner", {3.3, 0, 0}, {0, 3.3, 0}, {0, 0, 3.3}, 0, false},
        {"plane past the corner, margin 0.15", {3.3, 0, 0}, {0, 3.3, 0}, {0, 0, 3.3}, 0.15, true},
        {"NaN vertex", {nan, 0, 0}, {4, 0, 0}, {3, 1, 0}, 0, true},
    };
    for (const NearCase& c : cases) {
        const CCSGPoint v[3] = {c.a, c.b, c.c};
        EXPECT_EQ(TriangleNearBox(v, {0, 0, 0}, {1, 1, 1}, c.margin), c.near) << c.name;
    }
}

// A thin fragment along the line y = x (y - x from 0 to 0.05) against walls standing on z = 0:
// the axes part it from walls beside its long edge whose boxes it crosses, and from a triangle over
// its plane, by more than the margin, and keep it with a wall that crosses it.
TEST(PartnerTree, NearTriangle) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // y - x from -0.5 to -0.7: 0.35 below the fragment's long edge, its box reaching over it.
    const CCSGPoint p{4, 3.5, -1}, q{5, 4.3, -1}, up{0, 0, 2};
    const NearCase cases[] = {
        // The margin counts along an axis with its L1 length: sqrt(2) times on this one.
        {"wall beside the long edge, margin 0.2", p, q, q + up, 0.2, false},
        {"wall beside the long edge, margin 0.3", p, q, q + up, 0.3, true},
        {"wall across the fragment", {4, 3, -1}, {4, 5, -1}, {4, 4, 1}, 0, true},
        {"wall touching a corner", {10, 10.05, -1}, {11, 12, -1}, {10, 10.05, 1}, 0, true},
        // Over the fragment, 0.5 above its plane.
        {"flat over the fragment, margin 0.4", {0, 0, 0.5}, {2, 0, 0.5}, {0, 2, 0.5}, 0.4, false},
        {"flat over the fragment, margin 0.6", {0, 0, 0.5}, {2, 0, 0.5}, {0, 2, 0.5}, 0.6, true},
        {"NaN vertex", {nan, 0, 0}, q, q + up, 0, true},
    };
    const CCSGPoint fragment[3] = {{-10, -10, 0}, {10, 10, 0}, {10, 10.05, 0}};
    const NearBoxTest test(fragment);
    for (const NearCase& c : cases) {
        const CCSGPoint v[3] = {c.a, c.b, c.c};
        EXPECT_EQ(test.NearTriangle(v, c.margin), c.near) << c.name;
    }
}

// The slack of a plane: a few roundings for a sliver flat on z = 0, however thin; with a normal
// turned off the triangle, its corners' distance from the planes through the others; NaN for NaN.
TEST(PartnerTree, PlaneSlack) {
    const double eps = std::numeric_limits<double>::epsilon();
    CCSGTriangle sliver = made({-20, -20, 0}, {-6.176936, 5.534345, 0}, {-6.176939, 5.534337, 0});
    EXPECT_EQ(PlaneSlack(sliver, 20), 16 * eps * 20);
    CCSGTriangle turned = made({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    turned.n = CCSGPoint{0, 0.001, 1}.Normalized();
    const double apart = 10 * turned.n.y;  // the corner (0, 10, 0) from the other two's planes
    EXPECT_GE(PlaneSlack(turned, 10), apart);
    EXPECT_LT(PlaneSlack(turned, 10), apart * 1.001);
    CCSGTriangle broken = made({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
    broken.V[2].z = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(PlaneSlack(broken, 10)));
}

// A run of walls on the line y = x (x from 0 to 4, z from -1 to 1) in a box turned with them, and a
// thin fragment 0.495 beside the line, inside the walls' box along the coordinate axes: the turned
// box leaves it out by more than the margin, not by less. The margin counts sqrt(2) times along
// the fragment's edge normal.
TEST(PartnerTree, MayMeetOriented) {
    const double r = std::sqrt(0.5);
    OrientedBox walls;
    walls.axis[0] = {r, -r, 0};  // the walls' normal
    walls.axis[1] = {0, 0, 1};   // their longest edge
    walls.axis[2] = walls.axis[0].Cross(walls.axis[1]);
    const double centre[3] = {0, 0, -4 * r}, half[3] = {0, 1, 4 * r};  // (2, 2, 0) along the axes
    for (int i = 0; i < 3; ++i) {
        walls.centre[i] = centre[i];
        walls.half[i] = half[i];
    }
    walls.valid = true;
    const CCSGPoint fragment[3] = {{0, 0.7, 0}, {4, 4.7, 0}, {2, 2.75, 0}};
    const NearBoxTest test(fragment);
    EXPECT_TRUE(test.MayMeetBox({0, 0, -1}, {4, 4, 1}, 0));
    EXPECT_FALSE(test.MayMeetOriented(walls, 0.3, 0));
    EXPECT_TRUE(test.MayMeetOriented(walls, 0.4, 0));
    walls.valid = false;
    EXPECT_TRUE(test.MayMeetOriented(walls, 0.3, 0)) << "an invalid box holds everything";
}

// A long thin fragment across the plane whose box holds a partner far from the fragment itself, and
// the box of a wall that stands beside it: the search leaves both out, and those far off, and keeps
// one that crosses the fragment.
TEST(PartnerTree, LeavesOutPartnersFarFromAThinFragment) {
    CCSGTriangle t = made({-20, -20, 0}, {20, -20, 0}, {0, 20, 0});
    CCSGTriangle sliver = made({-10, -10, 0}, {10, 10, 0}, {10, 10.05, 0});
    CCSGTriangle far = made({5, -3, -1}, {5.01, -3, -1}, {5, -3, 1});     // in the sliver's box, 5.7 away
    CCSGTriangle beside = made({4, 3.5, -1}, {5, 4.3, -1}, {5, 4.3, 1});  // its box over the sliver, 0.35 away
    CCSGTriangle across = made({0, -1, -1}, {0, 1, -1}, {0, 0, 1});       // the plane x = 0 over the sliver
    // Partners far off in a corner, enough for the list to be searched (one of a leaf's size is not).
    std::vector<CCSGTriangle> corner;
    for (int i = 0; i < 4; ++i) corner.push_back(made({-15.0 + i, 15, -1}, {-14.0 + i, 15, -1}, {-15.0 + i, 15, 1}));
    std::vector<CCSGTriangle*> partners{&far, &beside, &corner[0], &corner[1], &corner[2], &corner[3], &across};
    PartnerTree tree;
    tree.Build(t, partners, 20);
    tree.Start(sliver, -1);
    EXPECT_EQ(tree.Next(), 6);
    EXPECT_EQ(tree.Next(), -1);
    tree.Start(sliver, 6);
    EXPECT_EQ(tree.Next(), -1);
}

// Fragments of a triangle cut as the Boolean cuts them, by walls around a circle and by tilted
// triangles: for every fragment and every position to search after, each partner that cuts the fragment
// (CutByPartner true) is found, in ascending order.
TEST(PartnerTree, FindsEveryPartnerThatCuts) {
    std::vector<CCSGTriangle> walls;
    const int sides = 48;
    for (int i = 0; i < sides; ++i) {
        const double a0 = 2 * M_PI * i / sides, a1 = 2 * M_PI * (i + 1) / sides;
        const CCSGPoint p{1 + 8 * std::cos(a0), 2 + 8 * std::sin(a0), -5},
            q{1 + 8 * std::cos(a1), 2 + 8 * std::sin(a1), -5};
        const CCSGPoint up{0, 0, 40};
        walls.push_back(made(p, q, q + up));
        walls.push_back(made(p, q + up, p + up));
    }
    double v = 0.3;
    auto next = [&] { return v = v * 3.97 * (1 - v); };
    for (int i = 0; i < 24; ++i) {
        const CCSGPoint c{next() * 30 - 15, next() * 30 - 15, 30};
        walls.push_back(made(c + CCSGPoint{next() * 6 - 3, next() * 6 - 3, -2},
                             c + CCSGPoint{next() * 6 - 3, next() * 6 - 3, 2 + next()},
                             c + CCSGPoint{next() * 6 - 3, next() * 6 - 3, next() - 3}));
    }
    std::vector<CCSGTriangle*> partners;
    for (CCSGTriangle& w : walls) partners.push_back(&w);

    CCSGTriangle t = made({-20, -20, 30}, {20, -20, 30}, {20, 20, 30});
    PartnerTree tree;
    tree.Build(t, partners, 40);
    struct Fragment {
        CCSGTriangle t;
        int after;
    };
    std::deque<Fragment> fragments{{t, -1}};
    int checked = 0;
    while (!fragments.empty() && checked < 1500) {
        Fragment fragment = fragments.front();
        fragments.pop_front();
        for (int after : {fragment.after, fragment.after + 17}) {
            std::vector<int> cutting, found;
            SplitPieces unused;
            for (int j = after + 1; j < static_cast<int>(partners.size()); ++j) {
                CCSGTriangle q = fragment.t, p = *partners[static_cast<size_t>(j)];
                if (CutByPartner(q, p, unused)) cutting.push_back(j);
            }
            tree.Start(fragment.t, after);
            for (int j = tree.Next(); j >= 0; j = tree.Next()) found.push_back(j);
            std::sort(found.begin(), found.end());
            ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << "each once";
            for (int j : found) ASSERT_GT(j, after);
            for (int j : cutting)
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), j))
                    << "fragment " << checked << ", partner " << j;
            if (after == fragment.after && !cutting.empty()) {
                CCSGTriangle q = fragment.t, p = *partners[static_cast<size_t>(cutting[0])];
                SplitPieces children;
                CutByPartner(q, p, children);
                for (int c = 0; c < children.count; ++c)
                    fragments.push_back({children.child[static_cast<size_t>(c)], cutting[0]});
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 200);
}

// A triangle turned off the axes as parts often are (shapes::Turned).
CCSGTriangle madeTurned(const CCSGPoint& a, const CCSGPoint& b, const CCSGPoint& c) {
    return made(shapes::Turned(a), shapes::Turned(b), shapes::Turned(c));
}

// Turned, with each triangle's normal, centroid and box made anew.
shapes::Mesh turned(const shapes::Mesh& m) {
    shapes::Mesh out = shapes::Turned(m);
    for (CCSGTriangle& t : out.triangles) t.Refresh();
    return out;
}

// Pairs of turned triangles whose boxes overlap: those that cross or touch stay paired, those that
// only their boxes brought together (two long walls passing each other, faces on parallel planes)
// do not, and neither cuts the other.
TEST(PairSearch, KeepsTrianglesThatMeetAndDropsThoseApart) {
    struct Case {
        const char* name;
        CCSGTriangle a, b;
        bool may;
    };
    // A long wall along z at x = 0, and walls along x at z = 5 passing it at y from -0.5 to 0.5.
    const CCSGTriangle wall = madeTurned({0, 0, -20}, {0, 0.2, -20}, {0, 0.1, 20});
    auto across = [](double y, double dy) { return madeTurned({-20, y, 5}, {20, y, 5}, {20, y + dy, 5.1}); };
    const Case cases[] = {
        {"walls crossing", wall, across(0.05, 0.1), true},
        {"corner on the other's edge", wall, madeTurned({0, 0.05, 0}, {5, -3, 0}, {5, -3, 2}), true},
        {"corner on the other's face", wall, madeTurned({0, 0.1, 3}, {5, 0.1, 3}, {5, 3, 4}), true},
        // The wall's edge passes y = 0.0625 at z = 5.
        {"walls passing 0.36 apart", wall, across(0.5, 0.1), false},
        {"walls passing 0.001 apart", wall, across(0.0615, -0.1), false},
        {"faces on planes 5 apart", madeTurned({-20, -20, 30}, {20, -20, 30}, {20, 20, 30}),
         madeTurned({1, 2, 35}, {9, 2, 35}, {1, 10, 35}), false},
    };
    for (const Case& c : cases) {
        CCSGTriangle a = c.a, b = c.b;
        EXPECT_TRUE(BoxesOverlap(a, b) || c.may) << c.name << ": the boxes overlap";
        EXPECT_EQ(MayCutEachOther(a, b), c.may) << c.name;
        EXPECT_EQ(MayCutEachOther(b, a), c.may) << c.name;
        SplitPieces pieces;
        if (!c.may) {
            EXPECT_FALSE(CutByPartner(a, b, pieces)) << c.name;
            EXPECT_FALSE(CutByPartner(b, a, pieces)) << c.name;
        }
    }
}

// Long slanted triangles of two turned cylinders that cross, listed by the cells they pass through:
// the grid finds every pair that may cut each other, and far fewer candidates than the cells of
// the triangles' boxes hold.
TEST(PairSearch, GridFindsEveryPairThatMayCut) {
    const shapes::Mesh a = turned(shapes::Cylinder({0, 0, -20}, 10, 40, 96, 2));
    const shapes::Mesh b = turned(shapes::Cylinder({-20, 1, 2}, 7, 40, 96, 0));
    std::vector<BoxGrid::Box> boxes;
    std::vector<const CCSGPoint*> corners;
    for (const CCSGTriangle& t : b.triangles) {
        boxes.push_back({t.boxMin, t.boxMax});
        corners.push_back(t.V);
    }
    BoxGrid byTriangles(boxes, corners, kApartRelative * 40), byBoxes(boxes);
    std::vector<int> found, inBoxes;
    size_t candidates = 0, boxCandidates = 0;
    int pairs = 0;
    for (const CCSGTriangle& t : a.triangles) {
        byTriangles.QueryTriangle(t.V, t.boxMin, t.boxMax, found);
        byBoxes.Query(t.boxMin, t.boxMax, inBoxes);
        candidates += found.size();
        boxCandidates += inBoxes.size();
        std::sort(found.begin(), found.end());
        ASSERT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << "each once";
        for (size_t i = 0; i < b.triangles.size(); ++i)
            if (MayCutEachOther(t, b.triangles[i])) {
                ++pairs;
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), static_cast<int>(i)));
            }
    }
    EXPECT_GT(pairs, 200);
    EXPECT_LT(candidates * 3, boxCandidates);
}

// A triangle with a corner that is not a number or is infinite is listed in every cell of its box
// and asked for through them; the others are found as ever.
TEST(PairSearch, GridTakesCornersThatAreNotFinite) {
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    std::vector<CCSGTriangle> triangles{
        madeTurned({0, 0, 0}, {4, 0, 0}, {0, 4, 1}), madeTurned({1, 1, 0}, {5, 1, 3}, {1, 5, 0}),
        made({nan, 0, 0}, {4, 4, 4}, {0, 4, 0}), made({0, 0, 0}, {inf, 1, 1}, {0, 1, 0})};
    std::vector<BoxGrid::Box> boxes;
    std::vector<const CCSGPoint*> corners;
    for (const CCSGTriangle& t : triangles) {
        boxes.push_back({t.boxMin, t.boxMax});
        corners.push_back(t.V);
    }
    BoxGrid grid(boxes, corners, 1e-7);
    std::vector<int> found;
    for (size_t i = 0; i < triangles.size(); ++i) {
        grid.QueryTriangle(triangles[i].V, triangles[i].boxMin, triangles[i].boxMax, found);
        std::sort(found.begin(), found.end());
        EXPECT_TRUE(std::adjacent_find(found.begin(), found.end()) == found.end()) << i;
        if (i < 2) {
            EXPECT_TRUE(std::binary_search(found.begin(), found.end(), 0)) << i;
            EXPECT_TRUE(std::binary_search(found.begin(), found.end(), 1)) << i;
        }
    }
}

// Turning both operands together turns the result: closed, and of the volume the same parts give on
// the axes.
TEST(PairSearch, TurnedPartsGiveTheResultOfPartsOnTheAxes) {
    struct Case {
        const char* name;
        int operation;
        shapes::Mesh a, b;
    };
    const Case cases[] = {
        {"block minus cylinder", kDifference, shapes::Box({-20, -20, 0}, {20, 20, 30}),
         shapes::Cylinder({1, 2, -5}, 8, 40, 148)},
        {"crossing cylinders", kUnion, shapes::Cylinder({0, 0, -20}, 10, 40, 96, 2),
         shapes::Cylinder({-20, 1, 2}, 7, 40, 96, 0)},
    };
    auto volume = [](int operation, shapes::Mesh a, shapes::Mesh b, size_t& open) {
        CCSGAlgorithm algorithm;
        algorithm.A = &a;
        algorithm.B = &b;
        algorithm.Run(operation);
        open = testing::CheckClosed(*algorithm.Result()).open;
        return shapes::Volume(*algorithm.Result());
    };
    for (const Case& c : cases) {
        size_t open = 0, openTurned = 0;
        const double onAxes = volume(c.operation, c.a, c.b, open);
        const double turnedVolume = volume(c.operation, turned(c.a), turned(c.b), openTurned);
        EXPECT_EQ(open, 0u) << c.name;
        EXPECT_EQ(openTurned, 0u) << c.name;
        EXPECT_NEAR(turnedVolume, onAxes, 1e-9 * onAxes) << c.name;
    }
}

}  // namespace
}  // namespace meru::csgworker
