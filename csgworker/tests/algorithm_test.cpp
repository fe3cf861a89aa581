#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "closedness.h"
#include "csg_shapes.h"
#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/boxgrid.h"
#include "meru/csgworker/coplanar.h"
#include "meru/csgworker/ops_file.h"
#include "meru/csgworker/pointtree.h"
#include "meru/fs.h"
#include "meru/testing/support.h"
#include "meru/trace.h"

namespace meru::csgworker {
namespace {

using shapes::Box;
using shapes::Mesh;

class RecordingHooks : public RunHooks {
public:
    void progress(int percent) override { values.push_back(percent); }
    bool keepGoing() override { return ++calls != stopAt; }
    std::vector<int> values;
    int calls = 0;
    int stopAt = -1;
};

struct Outcome {
    int status = 0;
    Mesh result;
    RunStats stats;
    std::vector<int> progress;
    int polls = 0;
};

Outcome run(int operation, Mesh a, Mesh b, int stopAt = -1) {
    RecordingHooks hooks;
    hooks.stopAt = stopAt;
    CCSGAlgorithm algorithm(&hooks);
    algorithm.A = &a;
    algorithm.B = &b;
    Outcome o;
    o.status = algorithm.Run(operation);
    if (algorithm.Result()) o.result = *algorithm.Result();
    o.stats = algorithm.Stats();
    o.progress = hooks.values;
    o.polls = hooks.calls;
    return o;
}

bool sameTriangles(const Mesh& m, const Mesh& expected, size_t from = 0) {
    for (size_t i = 0; i < expected.triangles.size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (!(m.triangles[from + i].V[k] == expected.triangles[i].V[k])) return false;
    return true;
}

TEST(Boolean, DisjointBoxes) {
    Mesh a = Box({0, 0, 0}, {1, 1, 1}), b = Box({2, 0, 0}, {3, 1, 1});
    Outcome u = run(kUnion, a, b), i = run(kIntersection, a, b), d = run(kDifference, a, b);
    ASSERT_EQ(u.result.triangles.size(), 24u);
    EXPECT_TRUE(sameTriangles(u.result, a, 0)) << "A's triangles first, in input order";
    EXPECT_TRUE(sameTriangles(u.result, b, 12));
    EXPECT_TRUE(i.result.triangles.empty());
    ASSERT_EQ(d.result.triangles.size(), 12u);
    EXPECT_TRUE(sameTriangles(d.result, a));
}

TEST(Boolean, EmptyOperand) {
    Mesh a = Box({0, 0, 0}, {1, 1, 1});
    Mesh flat;  // only degenerate triangles: as good as empty
    flat.triangles.emplace_back(CCSGPoint{0, 0, 0}, CCSGPoint{1, 0, 0}, CCSGPoint{2, 0, 0});
    struct Case {
        const char* name;
        int operation;
        Mesh a, b;
        size_t triangles;
    };
    const Case cases[] = {
        {"A u 0", kUnion, a, {}, 12},      {"0 u B", kUnion, {}, a, 12},           {"A - 0", kDifference, a, {}, 12},
        {"0 - B", kDifference, {}, a, 0},  {"A n 0", kIntersection, a, {}, 0},     {"0 n B", kIntersection, {}, a, 0},
        {"A u flat", kUnion, a, flat, 12}, {"A - flat", kDifference, a, flat, 12}, {"0 u 0", kUnion, {}, {}, 0},
    };
    for (const Case& c : cases) {
        Outcome o = run(c.operation, c.a, c.b);
        EXPECT_EQ(o.status, 1) << c.name;
        ASSERT_EQ(o.result.triangles.size(), c.triangles) << c.name;
        if (c.triangles) {
            EXPECT_TRUE(sameTriangles(o.result, a)) << c.name;
        }
    }
}

TEST(Boolean, ProgressSequence) {
    const std::vector<int> fixed = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
    std::vector<int> empty = fixed;
    for (int p : {80, 90, 100}) empty.push_back(p);
    EXPECT_EQ(run(kUnion, {}, {}).progress, empty) << "nothing to classify: nothing between 30 and 80";

    // 24 triangles to classify: one value at the first.
    Outcome unknown = run(7, Box({0, 0, 0}, {1, 1, 1}), Box({2, 0, 0}, {3, 1, 1}));
    std::vector<int> expected = fixed;
    for (int p : {30, 80, 90, 100}) expected.push_back(p);
    EXPECT_EQ(unknown.progress, expected);
    EXPECT_EQ(unknown.status, 1);
    EXPECT_TRUE(unknown.result.triangles.empty()) << "an unknown operation joins nothing";
}

TEST(Boolean, StopsWhereverTheHostSaysSo) {
    Mesh a = Box({-2, -2, 0}, {2, 2, 3}), b = shapes::Cylinder({0.1, 0.2, -1}, 1, 5, 64);
    Outcome full = run(kDifference, a, b);
    ASSERT_EQ(full.status, 1);
    ASSERT_GT(full.polls, 30) << "long loops poll as well as the steps";
    for (int stop : {1, 2, 10, 19, 20, full.polls / 2, full.polls - 1, full.polls}) {
        Outcome o = run(kDifference, a, b, stop);
        EXPECT_EQ(o.status, 0) << stop;
        EXPECT_TRUE(o.result.triangles.empty()) << stop;
        EXPECT_EQ(o.polls, stop);
    }
}

TEST(Boolean, CoplanarFacesAreMovedBackBeforeTheResult) {
    Outcome o = run(kUnion, Box({0, 0, 0}, {1, 1, 1}), Box({1, 0, 0}, {2, 1, 1}));
    EXPECT_GT(o.stats.coplanarPairs, 0);
    ASSERT_FALSE(o.result.triangles.empty());
    for (const CCSGTriangle& t : o.result.triangles)
        for (const CCSGPoint& v : t.V)
            for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(v[axis], std::round(v[axis]), 1e-12);
    EXPECT_NEAR(shapes::Volume(o.result), 2, 1e-12);
}

// A closed operand may hold a sliver: the result of a cut next to a tool that stands out of a face
// by a little (0.1 beyond a 30000 wide face). The sliver A B P on the top face of a box of 10
// has its apex P 1e-5 off the edge A B, so its inradius over circumradius is (1e-5)^2 / 25 = 4e-12,
// while its edges are 10 and 5 long. Leaving it out would open the top face along the three edges;
// the pocket of 2 x 2 x 5 from below leaves 1000 - 20 = 980.
TEST(Boolean, SliverOfAClosedOperandIsKept) {
    const double d = 1e-5;
    const CCSGPoint a{0, 0, 10}, b{10, 0, 10}, c{10, 10, 10}, e{0, 10, 10}, p{5, d, 10};
    Mesh box = Box({0, 0, 0}, {10, 10, 10}), top;
    for (const CCSGTriangle& t : box.triangles)
        if (!(t.V[0].z == 10 && t.V[1].z == 10 && t.V[2].z == 10)) top.triangles.push_back(t);
    for (const auto& [q, r, s] : {std::array{a, b, p}, {a, p, e}, {p, b, c}, {p, c, e}})
        top.triangles.emplace_back(q, r, s);
    ASSERT_EQ(testing::CheckClosed(top).open, 0u);
    ASSERT_NEAR(shapes::Volume(top), 1000, 1e-9);
    Outcome o = run(kDifference, top, Box({4, 4, -1}, {6, 6, 5}));
    ASSERT_EQ(o.status, 1);
    EXPECT_EQ(testing::CheckClosed(o.result).open, 0u);
    EXPECT_NEAR(shapes::Volume(o.result), 980, 1e-9);
}

// A housing 30,000 long (a part at a hundredfold, three bores cut) less a fourth bore, a 20-sided
// prism from z = -15000.1 to -13200 that stands out of the housing's face z = -15000 by 0.1: the
// face's pieces over the bore lie 0.1 above the bore's end and must all go. The part of the bore
// inside the housing is its prism cut at the face, so the result's volume is the housing's less
// 1800 / 1800.1 of the bore's.
TEST(Boolean, FaceJustShortOfAToolsEndLosesAllItsPiecesOverTheTool) {
    auto text =
        meru::fs::readFile(meru::testing::sourceDir() / "csgworker/tests/data/housing_bore_hundredfold.ops.txt");
    ASSERT_TRUE(text);
    OpsFile ops;
    std::string error;
    ASSERT_TRUE(readOpsText(*text, ops, error)) << error;
    ASSERT_EQ(ops.operation, kDifference);
    ASSERT_EQ(testing::CheckClosed(ops.a).open, 0u);
    ASSERT_EQ(testing::CheckClosed(ops.b).open, 0u);
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const CCSGTriangle& t : ops.b.triangles)
        for (const CCSGPoint& v : t.V) low = std::min(low, v.z), high = std::max(high, v.z);
    ASSERT_NEAR(low, -15000.1, 1e-8);
    ASSERT_EQ(high, -13200);
    const double expected = shapes::Volume(ops.a) - shapes::Volume(ops.b) * (high + 15000) / (high - low);
    Outcome o = run(kDifference, ops.a, ops.b);
    ASSERT_EQ(o.status, 1);
    EXPECT_EQ(testing::CheckClosed(o.result).open, 0u);
    EXPECT_NEAR(shapes::Volume(o.result), expected, 1e-9 * expected);
}

// Fine facets make cut pieces far thinner than 1e-6: the planes of two neighbouring facets, which
// meet at a corner of the cylinder's rim, cross a cut line of the block's face a little apart from
// each other (4e-7 with 1,247 facets). Such pieces stay, or the result opens along them; these are
// the fewest facets that showed it. The volumes: the box less n / 2 sin(2 pi / n) r^2 times the
// height of each hole through it.
TEST(Boolean, ThinPiecesOfFineCutsStay) {
    struct Case {
        const char* name;
        int operation;
        Mesh a, b;
        double volume;  // 0: not worked out
    };
    auto polygon = [](int n, double r) { return n / 2.0 * std::sin(2 * M_PI / n) * r * r; };
    Mesh holes;
    for (int i = 0; i < 6; ++i)
        shapes::Append(holes, shapes::Cylinder({-90.0 + 45 * (i % 5), -60.0 + 40 * (i / 5), -5}, 6, 20, 72));
    const Case cases[] = {
        {"block minus cylinder", kDifference, Box({-20, -20, 0}, {20, 20, 30}),
         shapes::Cylinder({1, 2, -5}, 8, 40, 148), 40 * 40 * 30 - 30 * polygon(148, 8)},
        {"plate minus 6 cylinders", kDifference, Box({-110, -80, 0}, {110, 80, 10}), holes,
         220 * 160 * 10 - 6 * 10 * polygon(72, 6)},
        {"crossing cylinders", kUnion, shapes::Cylinder({0, 0, -20}, 10, 40, 96, 2),
         shapes::Cylinder({-20, 1, 2}, 7, 40, 96, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome o = run(c.operation, c.a, c.b);
        ASSERT_EQ(o.status, 1);
        EXPECT_EQ(testing::CheckClosed(o.result).open, 0u);
        if (c.volume > 0) {
            EXPECT_NEAR(shapes::Volume(o.result), c.volume, 1e-6);
        }
    }
}

// A block united with a cylinder of 479 facets that stands flush with its top and bottom: each side
// facet is two triangles in one plane but for rounding, and the second crosses a side of a piece of
// the top just cut by the first at a slant, far less than the joining distance off the piece's corner
// but further than that from it along the side. Cutting there left a piece thinner than the joining
// distance, and the result had a side used by four triangles. The volume: the block and the part of
// the cylinder's polygon beyond x = 20, times the height.
// The area of a polygon of n corners on a circle of radius r about (cx, cy) beyond x = 20: its
// corners there and where its sides cross x = 20.
double areaBeyondX20(int n, double r, double cx, double cy) {
    std::vector<std::array<double, 2>> beyond;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n, b = 2 * M_PI * ((i + 1) % n) / n;
        const std::array<double, 2> p{cx + r * std::cos(a), cy + r * std::sin(a)};
        const std::array<double, 2> q{cx + r * std::cos(b), cy + r * std::sin(b)};
        if (p[0] >= 20) beyond.push_back(p);
        if ((p[0] >= 20) != (q[0] >= 20)) {
            const double t = (20 - p[0]) / (q[0] - p[0]);
            beyond.push_back({20, p[1] + t * (q[1] - p[1])});
        }
    }
    double area = 0;
    for (size_t i = 0; i < beyond.size(); ++i) {
        const auto& p = beyond[i];
        const auto& q = beyond[(i + 1) % beyond.size()];
        area += (p[0] * q[1] - q[0] * p[1]) / 2;
    }
    return area;
}

// A block united with a cylinder of 479 facets that stands flush with its top and bottom: each side
// facet is two triangles in one plane but for rounding, and the second crosses a side of a piece of
// the top just cut by the first at a slant, far less than the joining distance off the piece's corner
// but further than that from it along the side. Cutting there left a piece thinner than the joining
// distance, and the result had a side used by four triangles. The volume: the block and the part of
// the cylinder's polygon beyond x = 20, times the height.
TEST(Boolean, FlushCylinderOfFineFacetsUnitesClosed) {
    const int n = 479;
    const double r = 8, cx = 15, cy = 2, height = 30;
    Outcome o = run(kUnion, Box({-20, -20, 0}, {20, 20, height}), shapes::Cylinder({cx, cy, 0}, r, height, n));
    ASSERT_EQ(o.status, 1);
    EXPECT_EQ(testing::CheckClosed(o.result).open, 0u);
    EXPECT_NEAR(shapes::Volume(o.result), 40 * 40 * height + areaBeyondX20(n, r, cx, cy) * height, 1e-6);
}

// Points that different cuts make a little more than the joining distance apart, where the joins and
// the cuts of the open edges at the points on them disagree, left edges open; the closing pass mends
// them in a second round. Two crossing cylinders of 6,250 facets each, turned, are the fewest facets
// that showed both ways: points up to four joining distances apart, each cut into the other's
// edge or lying off a piece's side but further from the side it was cut from (joined or cut in the
// wider band), and two long sides from one corner at a very small angle cut at each other's ends
// 9 joining distances apart, whose short edge is then used twice each way (drawn together). The
// volume is CGAL's.
TEST(Boolean, PointsAFewJoiningDistancesApartClose) {
    const int n = 6250;
    Outcome o = run(kUnion, shapes::Turned(shapes::Cylinder({0, 0, -20}, 10, 40, n, 2)),
                    shapes::Turned(shapes::Cylinder({-20, 1, 2}, 7, 40, n, 0)));
    ASSERT_EQ(o.status, 1);
    EXPECT_EQ(testing::CheckClosed(o.result).open, 0u);
    EXPECT_NEAR(shapes::Volume(o.result), 15867.283091475498, 1e-9 * 15867.283091475498);
}

TEST(Coplanar, FlagsByOrientation) {
    struct Case {
        const char* name;
        CCSGTriangle a, b;
        int flags;
    };
    CCSGTriangle base({0, 0, 0}, {2, 0, 0}, {0, 2, 0});
    const Case cases[] = {
        {"same orientation", base, CCSGTriangle({0.5, 0.5, 0}, {2.5, 0.5, 0}, {0.5, 2.5, 0}), 1},
        {"opposite", base, CCSGTriangle({0.5, 0.5, 0}, {0.5, 2.5, 0}, {2.5, 0.5, 0}), 2},
        {"within 0.0001 of the plane", base,
         CCSGTriangle({0.5, 0.5, 0.00005}, {2.5, 0.5, 0.00005}, {0.5, 2.5, 0.00005}), 1},
        {"touching at an edge", base, CCSGTriangle({2, 0, 0}, {2, 2, 0}, {0, 2, 0}), 1},
        {"apart in the plane", base, CCSGTriangle({5, 5, 0}, {7, 5, 0}, {5, 7, 0}), 0},
        {"parallel planes", base, CCSGTriangle({0.5, 0.5, 0.001}, {2.5, 0.5, 0.001}, {0.5, 2.5, 0.001}), 0},
    };
    for (Case c : cases) {
        EXPECT_EQ(MarkIfCoplanar(c.a, c.b), c.flags != 0) << c.name;
        EXPECT_EQ(c.a.coplanar, c.flags) << c.name;
        EXPECT_EQ(c.b.coplanar, c.flags) << c.name;
    }
    CCSGTriangle a = base, same({1, 1, 0}, {3, 1, 0}, {1, 3, 0}), opposite({1, 1, 0}, {1, 3, 0}, {3, 1, 0});
    MarkIfCoplanar(a, same);
    MarkIfCoplanar(a, opposite);
    EXPECT_EQ(a.coplanar, 3);
}

// The indexed search must flag exactly what testing every pair flags.
TEST(Coplanar, IndexedSearchMatchesEveryPair) {
    Mesh a = shapes::Cylinder({0, 0, 0}, 3, 2, 600);  // neighbouring facets differ by 0.6 degrees
    shapes::Append(a, Box({-4, -4, 2}, {4, 4, 3}));
    Mesh b = shapes::Cylinder({0.0001, 0, 0.00002}, 3.00005, 2, 600);
    shapes::Append(b, Box({-4, -4, 0}, {0, 0, 2}));
    shapes::Append(b, shapes::Translated(Box({-4, -4, 0}, {4, 4, 1}), {0, 0, 50}));
    auto pointers = [](Mesh& m) {
        std::vector<CCSGTriangle*> p;
        for (CCSGTriangle& t : m.triangles) p.push_back(&t);
        return p;
    };
    Mesh a2 = a, b2 = b;
    Poller poller(nullptr);
    int indexed = FindCoplanarTriangles(pointers(a), pointers(b), poller);
    int brute = 0;
    for (CCSGTriangle& ta : a2.triangles)
        for (CCSGTriangle& tb : b2.triangles) brute += MarkIfCoplanar(ta, tb) ? 1 : 0;
    EXPECT_EQ(indexed, brute);
    EXPECT_GT(brute, 100);
    for (size_t i = 0; i < a.triangles.size(); ++i) EXPECT_EQ(a.triangles[i].coplanar, a2.triangles[i].coplanar) << i;
    for (size_t i = 0; i < b.triangles.size(); ++i) EXPECT_EQ(b.triangles[i].coplanar, b2.triangles[i].coplanar) << i;
}

TEST(BoxGrid, FindsEveryOverlappingBox) {
    std::vector<BoxGrid::Box> boxes;
    double v = 0.3;
    auto next = [&] { return v = v * 3.97 * (1 - v); };
    for (int i = 0; i < 400; ++i) {
        CCSGPoint lo{next() * 100, next() * 100, next() * 10};
        CCSGPoint size{next() * (i % 10 == 0 ? 60 : 4), next() * 4, next() * 2};
        boxes.push_back({lo, lo + size});
    }
    BoxGrid grid(boxes);
    std::vector<int> found;
    for (const auto& q : boxes) {
        grid.Query(q.min, q.max, found);
        for (size_t i = 0; i < boxes.size(); ++i) {
            bool overlap = true;
            for (int a = 0; a < 3; ++a) overlap = overlap && q.max[a] >= boxes[i].min[a] && boxes[i].max[a] >= q.min[a];
            if (overlap) {
                EXPECT_TRUE(std::binary_search(found.begin(), found.end(), static_cast<int>(i)));
            }
        }
    }
}

// Points bunched on two rims and scattered in a block, and segments of every length and
// direction (a point as a segment too): the tree visits each point within the tolerance of the
// segment, each once.
TEST(PointTree, VisitsEveryPointNearASegmentOnce) {
    std::vector<CCSGPoint> points;
    double v = 0.3;
    auto next = [&] { return v = v * 3.97 * (1 - v); };
    for (int i = 0; i < 300; ++i) {
        const double a = 2 * M_PI * i / 300;
        points.push_back({10 * std::cos(a), 10 * std::sin(a), i % 2 ? 0.0 : 5.0});
        points.push_back({next() * 100 - 50, next() * 100 - 50, next() * 10});
    }
    const PointTree tree(points);
    auto distance = [](const CCSGPoint& x, const CCSGPoint& p, const CCSGPoint& q) {
        const CCSGPoint e = q - p, w = x - p;
        const double len2 = e.Dot(e), t = len2 > 0 ? std::clamp(w.Dot(e) / len2, 0.0, 1.0) : 0.0;
        return (w - e * t).Length();
    };
    for (int s = 0; s < 200; ++s) {
        const CCSGPoint p = points[static_cast<size_t>(next() * 599)];
        const CCSGPoint q = s % 10 == 0 ? p : points[static_cast<size_t>(next() * 599)];
        const double tol = s % 3 == 0 ? 1e-9 : next() * 3;
        std::vector<int> visits(points.size(), 0);
        tree.NearSegment(p, q, tol, [&](int i, const CCSGPoint&) { ++visits[static_cast<size_t>(i)]; });
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_LE(visits[i], 1) << i;
            if (distance(points[i], p, q) <= tol) {
                EXPECT_EQ(visits[i], 1) << "segment " << s << ", point " << i;
            }
        }
    }
}

// Points at halving distances from a corner, where splitting boxes in the middle would stack up one
// node per point: the tree stays shallow enough for its walk and still visits every near point.
TEST(PointTree, HalvingDistancesKeepTheTreeShallow) {
    std::vector<CCSGPoint> points;
    for (int k = 0; k < 400; ++k) points.push_back({std::ldexp(1.0, -k), std::ldexp(1.0, -k / 2), 0});
    const PointTree tree(points);
    const CCSGPoint segments[][2] = {{{0, 0, 0}, {1, 1, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{1e-30, -1, 0}, {1e-30, 1, 0}}};
    for (const auto& [p, q] : segments) {
        std::vector<int> visits(points.size(), 0);
        tree.NearSegment(p, q, 1e-3, [&](int i, const CCSGPoint&) { ++visits[static_cast<size_t>(i)]; });
        for (size_t i = 0; i < points.size(); ++i) {
            const CCSGPoint e = q - p, w = points[i] - p;
            const double len2 = e.Dot(e), t = len2 > 0 ? std::clamp(w.Dot(e) / len2, 0.0, 1.0) : 0.0;
            EXPECT_LE(visits[i], 1) << i;
            if ((w - e * t).Length() <= 1e-3) {
                EXPECT_EQ(visits[i], 1) << i;
            }
        }
    }
}

// Segments along the axes, where the walk's reciprocals of the direction are infinite: a grid of
// points at whole coordinates, segments on a grid line, a quarter off it (the points there lie at
// the tolerance exactly and are visited) and half off it (twice the tolerance, the grown box's side).
TEST(PointTree, SegmentsAlongTheAxesFindPointsAtTheTolerance) {
    std::vector<CCSGPoint> points;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 5; ++z) points.push_back({double(x), double(y), double(z)});
    const PointTree tree(points);
    const double tol = 0.25;
    const CCSGPoint segments[][2] = {
        {{-1, 2, 3}, {5, 2, 3}},
        {{1, -1, 3}, {1, 5, 3}},
        {{1, 2, -1}, {1, 2, 5}},
        {{0, 2.25, 3}, {4, 2.25, 3}},
        {{1, 0, 2.75}, {1, 4, 2.75}},
        {{4.25, 2, 0}, {4.25, 2, 4}},
        {{0, 2.5, 3}, {4, 2.5, 3}},
        {{0, -0.5, -0.5}, {4, -0.5, -0.5}},
        {{2, 2.25, 3.25}, {2, 2.25, 3.25}},
    };
    for (const auto& [p, q] : segments) {
        std::vector<int> visits(points.size(), 0);
        tree.NearSegment(p, q, tol, [&](int i, const CCSGPoint&) { ++visits[static_cast<size_t>(i)]; });
        for (size_t i = 0; i < points.size(); ++i) {
            const CCSGPoint e = q - p, w = points[i] - p;
            const double len2 = e.Dot(e), t = len2 > 0 ? std::clamp(w.Dot(e) / len2, 0.0, 1.0) : 0.0;
            EXPECT_LE(visits[i], 1) << i;
            if ((w - e * t).Length() <= tol) {
                EXPECT_EQ(visits[i], 1) << "point " << i << " near " << p.x << " " << p.y << " " << p.z;
            }
        }
    }
}

// A fragment passes its class to its neighbours over edges and corners that the other surface does
// not meet, and only over those: the prism's slanted face y + z = 1 holds two edges of the cube
// (the bottom's front edge and the top's back edge, with their corners) without cutting the faces
// there, and every fragment of the cube keeps the side of it that its centroid lies on.
TEST(Boolean, ClassesSpreadOnlyWhereTheOtherSurfaceIsNot) {
    Mesh cube = Box({0, 0, 0}, {1, 1, 1});
    Mesh prism = shapes::FromSoup({
        {-1, -1, -1, -1, -1, 2, -1, 2, -1},
        {2, -1, -1, 2, 2, -1, 2, -1, 2},  // ends x = -1, x = 2
        {-1, -1, -1, 2, -1, -1, 2, -1, 2},
        {-1, -1, -1, 2, -1, 2, -1, -1, 2},  // y = -1
        {-1, -1, -1, -1, 2, -1, 2, 2, -1},
        {-1, -1, -1, 2, 2, -1, 2, -1, -1},  // z = -1
        {-1, 2, -1, -1, -1, 2, 2, -1, 2},
        {-1, 2, -1, 2, -1, 2, 2, 2, -1},  // y + z = 1
    });
    ASSERT_NEAR(shapes::Volume(prism), 13.5, 1e-12);
    CCSGAlgorithm algorithm;
    algorithm.A = &cube;
    algorithm.B = &prism;
    ASSERT_EQ(algorithm.Run(kIntersection), 1);
    EXPECT_GT(algorithm.Stats().byNeighbours, 0);
    int fragments = 0;
    for (const CCSGTriangle* t : algorithm.ResultSet()) {
        if (t->operand != 1) continue;
        ++fragments;
        const double side = t->centroid.y + t->centroid.z - 1;
        EXPECT_EQ(t->cls, side < 0 ? kAInside : kAOutside)
            << t->centroid.x << " " << t->centroid.y << " " << t->centroid.z;
    }
    EXPECT_GE(fragments, 12);
}

// A fragment's class goes over its uncut edges and corners: most fragments of a finely cut surface
// need no rays.
TEST(Boolean, MostFragmentsTakeTheirNeighboursClass) {
    Outcome o = run(kDifference, Box({-20, -20, 0}, {20, 20, 30}), shapes::Cylinder({1, 2, -5}, 8, 40, 250));
    EXPECT_NEAR(shapes::Volume(o.result), 40 * 40 * 30 - 30 * 125 * 64 * std::sin(2 * M_PI / 250), 1e-6);
    EXPECT_GT(o.stats.byNeighbours, 4 * o.stats.byRays);
}

// The band within which an edge or a corner counts as on the other surface: the cut's rounding for
// a face in place, the move for a face that the cut used moved off a shared face. An edge a ten
// millionth above a face passes a class (a band of a millionth stopped it); an edge that crosses the
// face within that distance, or lies on it, does not.
TEST(Spread, EdgesCountAsOnTheSurfaceWithinTheBandOnly) {
    CellGrid grid;
    grid.BuildCells({0, 0, -1}, {40, 10, 1});
    CCSGTriangle inPlace({0, 0, 0}, {10, 0, 0}, {0, 10, 0}), moved({20, 0, 0}, {30, 0, 0}, {20, 10, 0});
    moved.coplanar = 1;
    for (CCSGTriangle* t : {&inPlace, &moved}) {
        t->Refresh();
        t->operand = 2;
    }
    grid.AssignSurface(kBSurface, {&inPlace, &moved});
    const NearBand band{1e-10, 2e-6};
    struct Case {
        const char* what;
        CCSGPoint p, q;
        bool meets;
    };
    const Case cases[] = {
        {"a ten millionth above the face", {1, 1, 1e-7}, {2, 1, 1e-7}, false},
        {"through the face within the band", {1, 1, 1e-7}, {2, 1, -1e-7}, true},
        {"on the face but for rounding", {1, 1, 1e-13}, {2, 1, -1e-13}, true},
        {"leaving the face from an end", {1, 1, 0}, {1, 1, 1}, false},
        {"a ten millionth beside the face, in its plane", {5, 5 + 1e-7, 0}, {6, 4 + 1e-7, 0}, false},
        {"a millionth above the moved face", {21, 1, 1e-6}, {22, 1, 1e-6}, true},
        {"a hundred thousandth above the moved face", {21, 1, 1e-5}, {22, 1, 1e-5}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.SurfaceMayMeet(kBSurface, c.p, c.q, band), c.meets) << c.what;
        EXPECT_EQ(grid.SurfaceMayMeet(kBSurface, c.q, c.p, band), c.meets) << c.what << ", reversed";
    }
    EXPECT_FALSE(grid.SurfaceNear(kBSurface, {1, 1, 1e-7}, band));
    EXPECT_TRUE(grid.SurfaceNear(kBSurface, {1, 1, -1e-13}, band));
    EXPECT_TRUE(grid.SurfaceNear(kBSurface, {21, 1, -1e-6}, band));
    EXPECT_FALSE(grid.SurfaceNear(kBSurface, {21, 1, 1e-5}, band));
}

// The answers follow the surface assigned last: the triangle that answered before is not asked
// again once another surface takes its place.
TEST(Spread, AnswersFollowTheSurfaceAssignedLast) {
    CellGrid grid;
    grid.BuildCells({0, 0, -1}, {40, 10, 1});
    CCSGTriangle near({0, 0, 0}, {10, 0, 0}, {0, 10, 0}), far({20, 0, 0}, {30, 0, 0}, {20, 10, 0});
    for (CCSGTriangle* t : {&near, &far}) {
        t->Refresh();
        t->operand = 2;
    }
    const NearBand band{1e-10, 2e-6};
    const CCSGPoint p{1, 1, -1}, q{1, 1, 1};
    grid.AssignSurface(kBSurface, {&far, &near});
    EXPECT_TRUE(grid.SurfaceMayMeet(kBSurface, p, q, band));
    EXPECT_TRUE(grid.SurfaceNear(kBSurface, {1, 1, 0}, band));
    grid.AssignSurface(kBSurface, {&far});
    EXPECT_FALSE(grid.SurfaceMayMeet(kBSurface, p, q, band));
    EXPECT_FALSE(grid.SurfaceNear(kBSurface, {1, 1, 0}, band));
    grid.AssignSurface(kBSurface, {&near, &far});
    EXPECT_TRUE(grid.SurfaceMayMeet(kBSurface, p, q, band));
    EXPECT_TRUE(grid.SurfaceMayMeet(kBSurface, {21, 1, -1}, {21, 1, 1}, band));
    EXPECT_FALSE(grid.SurfaceMayMeet(kBSurface, {15, 1, -1}, {15, 1, 1}, band));
}

// A cylinder flush with a block's top and bottom, half outside it: the faces they share are cut
// into pieces moved off them, which take the class of their neighbours over the shared faces and
// keep apart where the cylinder's side leaves them. Every operation gives a closed solid, the
// volumes add up, and few pieces need rays of their own.
TEST(Spread, PiecesMovedOffASharedFaceTakeTheirNeighboursClass) {
    const Mesh block = Box({-20, -20, 0}, {20, 20, 30}), rod = shapes::Cylinder({15, 2, 0}, 8, 30, 256);
    const Outcome both = run(kUnion, block, rod), common = run(kIntersection, block, rod);
    const Outcome rest = run(kDifference, block, rod);
    for (const Outcome* o : {&both, &common, &rest}) {
        EXPECT_EQ(testing::CheckClosed(o->result).open, 0u);
        EXPECT_EQ(o->stats.dropped, 0);
        EXPECT_LT(o->stats.byRays, 40) << o->stats.byNeighbours << " by neighbours";
    }
    const double volumeBlock = shapes::Volume(block), volumeRod = shapes::Volume(rod);
    EXPECT_NEAR(shapes::Volume(both.result) + shapes::Volume(common.result), volumeBlock + volumeRod, 1e-8);
    EXPECT_NEAR(shapes::Volume(rest.result), volumeBlock - shapes::Volume(common.result), 1e-8);
    // A pocket: the rod's top lies in the block's, inside it.
    const Outcome pocket = run(kDifference, block, shapes::Cylinder({1, 2, 10}, 8, 20, 256));
    EXPECT_EQ(testing::CheckClosed(pocket.result).open, 0u);
    EXPECT_NEAR(shapes::Volume(pocket.result), 48000 - 128 * 64 * std::sin(2 * M_PI / 256) * 20, 1e-8);
    EXPECT_LT(pocket.stats.byRays, 40);
}

// An edge of a piece moved off a face it shares with the surface: the faces parallel to the piece
// do not stop it, a face that leaves the shared face within the move's band does.
TEST(Spread, EdgesOffASharedFaceStopAtTheFacesThatLeaveIt) {
    CellGrid grid;
    grid.BuildCells({-1, -1, -1}, {11, 11, 11});
    // The shared face at z = 0 and a wall that leaves it along x = 5.
    CCSGTriangle face({0, 0, 0}, {5, 0, 0}, {5, 10, 0}), wall({5, 0, 0}, {5, 10, 0}, {5, 0, -10});
    for (CCSGTriangle* t : {&face, &wall}) {
        t->Refresh();
        t->operand = 2;
    }
    face.coplanar = 1;
    grid.AssignSurface(kBSurface, {&face, &wall});
    const double band = 2 * kCoplanarShift, below = -kCoplanarShift;
    const CCSGPoint up{0, 0, 1};
    struct Case {
        const char* what;
        CCSGPoint p, q;
        bool meets;
    };
    const Case cases[] = {
        {"over the shared face", {1, 1, below}, {4, 2, below}, false},
        {"along the wall's top, a move below it", {5, 1, below}, {5, 3, below}, true},
        {"across the wall", {4, 1, below}, {6, 1, below}, true},
        {"beside the wall, ten moves off", {5 + 10 * kCoplanarShift, 1, below}, {7, 3, below}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(grid.SurfaceMayMeetOffFace(kBSurface, c.p, c.q, up, band), c.meets) << c.what;
    EXPECT_FALSE(grid.SurfaceNearOffFace(kBSurface, {2, 1, below}, up, band));
    EXPECT_TRUE(grid.SurfaceNearOffFace(kBSurface, {5, 1, below}, up, band));
    // Seen from a piece of another plane the face counts.
    EXPECT_TRUE(grid.SurfaceMayMeetOffFace(kBSurface, {1, 1, -1}, {1, 1, 1}, {1, 0, 0}, band));
}

// A thin rod of many sides through a block: the block's faces are cut along the rod's sides into
// pieces that lie within a millionth of the next side without meeting it. They take their
// neighbours' class (a band of a millionth left hundreds of them to their own rays), and the
// result is the block less the rod's prism, closed.
TEST(Spread, ThinPiecesAlongAFinelyCutCurveTakeTheirNeighboursClass) {
    const int sides = 200;
    const double radius = 0.002;
    Outcome o = run(kDifference, Box({-1, -1, 0}, {1, 1, 1}), shapes::Cylinder({0.01, 0.02, -0.5}, radius, 2, sides));
    EXPECT_NEAR(shapes::Volume(o.result), 4 - sides / 2.0 * radius * radius * std::sin(2 * M_PI / sides), 1e-12);
    EXPECT_EQ(testing::CheckClosed(o.result).open, 0u);
    EXPECT_LT(o.stats.byRays, 20) << o.stats.byNeighbours << " by neighbours";
}

// Under an open sheet half of the random rays cross it: the ten rays do not agree and the
// triangles get more rays instead of being dropped at once.
TEST(Boolean, UndecidedTrianglesGetMoreRays) {
    std::vector<std::string> traces;
    auto previous = meru::trace::setRecorder([&](std::string_view t) { traces.emplace_back(t); });
    Mesh sheet;
    sheet.triangles.emplace_back(CCSGPoint{-1000, -1000, 100}, CCSGPoint{1000, -1000, 100}, CCSGPoint{0, 1000, 100});
    // The box lies in one cell, so its triangles are classified one by one.
    Outcome o = run(kUnion, Box({10, 10, 0}, {10.5, 10.5, 0.5}), sheet);
    meru::trace::setRecorder(previous);
    EXPECT_GT(o.stats.retried, 0);
    EXPECT_LT(o.stats.dropped, o.stats.retried) << "the extra rays decide most of them";
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("undecided"), std::string::npos) << traces[0];
}

// Operands that are no closed meshes at all (random triangles): the run ends normally.
TEST(Boolean, RandomSoupsFinish) {
    uint32_t state = 11;
    auto next = [&] { return (state = state * 1664525u + 1013904223u) / 4294967296.0; };
    auto soup = [&](int n, double spread) {
        Mesh m;
        for (int i = 0; i < n; ++i) {
            CCSGPoint c{next() * spread, next() * spread, next() * spread};
            m.triangles.emplace_back(c, c + CCSGPoint{next(), next(), next()}, c + CCSGPoint{next(), next(), next()});
        }
        return m;
    };
    for (int round = 0; round < 4; ++round) {
        Mesh a = soup(150, 3 + round), b = soup(150, 3);
        for (int op : {kUnion, kIntersection, kDifference}) EXPECT_EQ(run(op, a, b).status, 1);
    }
}

TEST(Boolean, FlatOperandsFinish) {
    Mesh a, b;
    a.triangles.emplace_back(CCSGPoint{0, 0, 0}, CCSGPoint{4, 0, 0}, CCSGPoint{0, 4, 0});
    b.triangles.emplace_back(CCSGPoint{1, 1, 0}, CCSGPoint{5, 1, 0}, CCSGPoint{1, 5, 0});
    for (int op : {kUnion, kIntersection, kDifference}) EXPECT_EQ(run(op, a, b).status, 1);
}

}  // namespace
}  // namespace meru::csgworker
