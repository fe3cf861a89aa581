#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "closedness.h"
#include "csg_shapes.h"
#include "meru/csgworker/algorithm.h"
#include "meru/csgworker/closegaps.h"
#include "meru/csgworker/pointtree.h"
#include "meru/csgworker/tjunctions.h"

namespace meru::csgworker {
namespace {

using shapes::Box;
using shapes::Mesh;

double area(const Mesh& m) {
    double a = 0;
    for (const CCSGTriangle& t : m.triangles) a += (t.V[1] - t.V[0]).Cross(t.V[2] - t.V[0]).Length() / 2;
    return a;
}

double smallestArea(const Mesh& m) {
    double a = 1e300;
    for (const CCSGTriangle& t : m.triangles) a = std::min(a, (t.V[1] - t.V[0]).Cross(t.V[2] - t.V[0]).Length() / 2);
    return a;
}

// Cuts the triangle whose edge runs from p towards q over the point x at x + offset, as a
// Boolean's cut does: the neighbour across that edge is left with a vertex on its side.
void cutSide(Mesh& mesh, const CCSGPoint& p, const CCSGPoint& q, const CCSGPoint& x, const CCSGPoint& offset) {
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
        const CCSGTriangle t = mesh.triangles[i];
        for (int k = 0; k < 3; ++k) {
            const CCSGPoint u = t.V[k], v = t.V[(k + 1) % 3], r = t.V[(k + 2) % 3];
            const CCSGPoint e = v - u;
            const double s = (x - u).Dot(e) / e.Dot(e);
            if (e.Dot(q - p) <= 0 || s <= 0 || s >= 1 || (x - u - e * s).Length() > 1e-12) continue;
            mesh.triangles[i] = CCSGTriangle(u, x + offset, r);
            mesh.triangles.emplace_back(x + offset, v, r);
            return;
        }
    }
    FAIL() << "no triangle runs along that side";
}

struct Cut {
    int from, to;        // corners of the box's first triangle: the neighbour across this side is cut
    double at;           // where along the side
    CCSGPoint offset{};  // moves the cut point off the side
};

struct JunctionCase {
    const char* name;
    std::vector<Cut> cuts;
    size_t open;  // directed edges left open: none unless a cut point lies too far off its side
};

class Junctions : public ::testing::TestWithParam<JunctionCase> {};

TEST_P(Junctions, ClosedWithTheSameSurface) {
    Mesh mesh = Box({0, 0, 0}, {1, 2, 3});
    const CCSGTriangle first = mesh.triangles[0];
    for (const Cut& c : GetParam().cuts) {
        const CCSGPoint p = first.V[c.from], q = first.V[c.to];
        cutSide(mesh, q, p, p + (q - p) * c.at, c.offset);
    }
    ASSERT_GT(testing::CheckClosed(mesh).open, 0u);
    const double volume = shapes::Volume(mesh), surface = area(mesh);

    JunctionStats stats = CloseTJunctions(mesh.triangles, JunctionTolerance(mesh.triangles), nullptr);
    EXPECT_EQ(testing::CheckClosed(mesh).open, GetParam().open);
    EXPECT_NEAR(shapes::Volume(mesh), volume, 1e-12);
    EXPECT_NEAR(area(mesh), surface, 1e-12);
    EXPECT_GT(smallestArea(mesh), 1e-3);
    EXPECT_EQ(stats.dropped, 0);
}

const CCSGPoint kOff{0, 0, 1e-12};  // rounding of a cut point: far inside the tolerance

INSTANTIATE_TEST_SUITE_P(
    Cases, Junctions,
    ::testing::Values(JunctionCase{"one_point_on_one_side", {{0, 1, 0.5}}, 0},
                      JunctionCase{"rounded_point", {{0, 1, 0.25, kOff}}, 0},
                      JunctionCase{"three_points_on_one_side", {{0, 1, 0.5}, {0, 1, 0.25}, {0, 1, 0.75}}, 0},
                      JunctionCase{"points_on_two_sides", {{0, 1, 0.5}, {1, 2, 0.3}}, 0},
                      JunctionCase{"points_on_every_side", {{0, 1, 0.5}, {1, 2, 0.3}, {2, 0, 0.6}, {2, 0, 0.2}}, 0},
                      // A point a hundredth off the side is no junction: the pass leaves it open
                      // rather than move the surface.
                      JunctionCase{"point_beside_the_side", {{0, 1, 0.5, {0.01, 0.01, 0.01}}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Junctions, PointsMadeTwiceAreJoined) {
    // The four triangles of a tetrahedron with one corner repeated a little apart; the tolerance
    // is 1e-11 here. Points close on either side of 0 and 1 lie in different cells of the search.
    // A corner too far to join but on two sides of the others cuts them; the slivers between the
    // two corners then face both ways in pairs and go, leaving the tetrahedron at the moved corner.
    // A corner two tolerances off is not joined by the pass (the counts are its first round's) but
    // in the second round, over the edges left open; one five tolerances off stays open.
    struct Case {
        CCSGPoint offset;
        int joined;
        bool closed;
    };
    const Case cases[] = {
        {{1e-13, 0, 0}, 1, true},    {{-1e-13, 0, 0}, 1, true},     {{0, -3e-12, 0}, 1, true},
        {{0, 0, 9e-12}, 1, true},    {{6e-12, 0, -6e-12}, 1, true}, {{2e-11, 0, 0}, 0, true},
        {{0, 0, -1.1e-11}, 0, true}, {{5e-11, 0, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{c.offset.x, c.offset.y, c.offset.z}));
        const CCSGPoint a{0, 0, 0}, b{1, 0, 0}, d{0, 1, 0}, e{0, 0, 1}, e2 = e + c.offset;
        std::vector<CCSGTriangle> tris{{a, d, b}, {a, b, e}, {b, d, e2}, {d, a, e}};
        JunctionStats stats = CloseTJunctions(tris, JunctionTolerance(tris), nullptr);
        EXPECT_EQ(stats.joined, c.joined);
        Mesh mesh;
        mesh.triangles = tris;
        EXPECT_EQ(testing::CheckClosed(mesh).open == 0, c.closed);
        EXPECT_EQ(testing::CheckClosed(mesh).vertices, c.closed ? 4u : 5u);
    }
}

// Tolerances a caller may pass that are no lengths at all: the pass ends and joins nothing it must not.
// A point 1e-6 from a corner where two sides meet at 1e-6: T lies on side S Q of the prism's bottom
// S R Q and within the tolerance (1e-11 here) of side S R as well, and both sides are cut (at T and
// at P). The bottom must not go out to S and back between the two; the prism stays closed, and its
// volume moves by no more than T's 1e-12 off S R allows.
TEST(Junctions, PointNearTwoSidesOfACornerIsOneStop) {
    const CCSGPoint s{0, 0, 0}, q{1, 0, 0}, r{1, 1e-6, 0}, t{1e-6, 0, 0}, p{0.5, 5e-7, 0}, up{0, 0, 1};
    const CCSGPoint s1 = s + up, q1 = q + up, r1 = r + up;
    std::vector<CCSGTriangle> tris{{s, r, q},  {s1, q1, r1}, {s, t, q1},  {t, q, q1}, {s, q1, s1},
                                   {r, p, s1}, {p, s, s1},   {r, s1, r1}, {q, r, r1}, {q, r1, q1}};
    CloseTJunctions(tris, JunctionTolerance(tris), nullptr);
    Mesh mesh;
    mesh.triangles = tris;
    EXPECT_EQ(testing::CheckClosed(mesh).open, 0u);
    EXPECT_NEAR(shapes::Volume(mesh), 5e-7, 1e-12);
}

// A face whose corner is a stop of its own opposite side: the bottom's sliver S Q M has M 1e-12
// below S Q, which is cut at M', and M ends cut edges (the side is cut at K between S and M). It keeps
// its boundary through M, M' and K rather than giving pieces with M twice; the prism stays closed,
// its volume 1/2 and that of the sliver's tetrahedron S M Q Q', 1e-12 / 6.
TEST(Junctions, FaceWithACornerOnItsOppositeSide) {
    const CCSGPoint s{0, 0, 0}, q{1, 0, 0}, r{1, 1, 0}, up{0, 0, 1}, mid{0.5, 0, 0}, m{0.3, -1e-12, 0},
        k{0.15, -5e-13, 0};
    const CCSGPoint s1 = s + up, q1 = q + up, r1 = r + up;
    std::vector<CCSGTriangle> tris{{s, r, mid}, {mid, r, q}, {s, q, m},  {s1, q1, r1}, {s, k, q1}, {k, m, q1},
                                   {m, q, q1},  {s, q1, s1}, {r, s, s1}, {r, s1, r1},  {q, r, r1}, {q, r1, q1}};
    CloseTJunctions(tris, JunctionTolerance(tris), nullptr);
    Mesh mesh;
    mesh.triangles = tris;
    EXPECT_EQ(testing::CheckClosed(mesh).open, 0u);
    EXPECT_NEAR(shapes::Volume(mesh), 0.5 + 1e-12 / 6, 1e-15);
}

// A long edge far from the origin, running aslant, with a cut point beside it on the other side:
// the point is a stop of the edge within the tolerance and none beyond it, however the edge runs.
TEST(Junctions, StopsEndAtTheTolerance) {
    const double tol = 1e-9;
    const CCSGPoint a{1234.5, -2345.25, 345.125};
    struct Case {
        CCSGPoint along, across;  // the edge from a, and a direction at right angles to it
        double off;               // the cut point's distance from the edge, in tolerances
        int split;
    };
    const Case cases[] = {
        {{30, 40, 120}, {0.8, -0.6, 0}, 0.9, 1}, {{30, 40, 120}, {0.8, -0.6, 0}, 1.1, 0},
        {{-50, 0, 0}, {0, 0, 1}, 0.99, 1},       {{-50, 0, 0}, {0, 0, 1}, 1.01, 0},
        {{7, -3, 0.5}, {0.3, 0.7, 0}, 0.5, 1},
    };
    for (const Case& c : cases) {
        const CCSGPoint b = a + c.along, n = c.across / c.across.Length();
        const double size = c.along.Length();
        const CCSGPoint x = a + c.along * 0.37 + n * (c.off * tol);
        const CCSGPoint below = a + c.along * 0.5 - n * (size / 4), above = a + c.along * 0.5 + n * (size / 4);
        const std::vector<CCSGTriangle> tris{{a, b, below}, {x, a, above}, {b, x, above}};
        std::vector<const CCSGPoint*> corners;
        for (const CCSGTriangle& tri : tris) corners.push_back(tri.V);
        ClosedFaces closed;
        const JunctionStats stats = CloseTJunctions(corners, tol, closed, nullptr);
        EXPECT_EQ(stats.splitEdges, c.split) << c.off;
        EXPECT_EQ(stats.joined, 0) << c.off;
    }
}

TEST(Junctions, OddTolerancesFinish) {
    const CCSGPoint a{0, 0, 0}, b{1, 0, 0}, d{0, 1, 0}, e{0, 0, 1}, e2{1e-13, 0, 1};
    const std::vector<CCSGTriangle> tris{{a, d, b}, {a, b, e}, {b, d, e2}, {d, a, e}};
    for (double tol : {0.0, -1.0, 1e-320, std::nan(""), HUGE_VAL}) {
        std::vector<CCSGTriangle> t = tris;
        const JunctionStats stats = CloseTJunctions(t, tol, nullptr);
        if (!(tol > 1e-13)) {
            EXPECT_EQ(stats.joined, 0) << tol;
        }
    }
}

TEST(Junctions, EmptyAndClosedMeshesStayAsTheyAre) {
    std::vector<CCSGTriangle> none;
    CloseTJunctions(none, JunctionTolerance(none), nullptr);
    EXPECT_TRUE(none.empty());
    Mesh box = Box({0, 0, 0}, {1, 1, 1});
    std::vector<CCSGTriangle> tris = box.triangles;
    JunctionStats stats = CloseTJunctions(tris, JunctionTolerance(tris), nullptr);
    EXPECT_EQ(stats.splitEdges, 0);
    ASSERT_EQ(tris.size(), box.triangles.size());
    for (size_t i = 0; i < tris.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(tris[i].V[k], box.triangles[i].V[k]);

    // Triangles that share no corner (more distinct points than the pass expects): all open, none cut.
    std::vector<const CCSGPoint*> corners;
    std::vector<CCSGTriangle> apart;
    for (int i = 0; i < 500; ++i)
        apart.emplace_back(CCSGPoint{i * 3.0, 0, 0}, CCSGPoint{i * 3.0 + 1, 0, 0}, CCSGPoint{i * 3.0, 1, 0});
    for (const CCSGTriangle& t : apart) corners.push_back(t.V);
    ClosedFaces closed;
    stats = CloseTJunctions(corners, JunctionTolerance(corners), closed, nullptr);
    EXPECT_EQ(stats.joined + stats.splitEdges + stats.dropped, 0);
    EXPECT_EQ(closed.points.size(), 1500u);
    ASSERT_EQ(closed.faces.size(), apart.size());
    for (size_t i = 0; i < apart.size(); ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(closed.points[static_cast<size_t>(closed.faces[i][k])], apart[i].V[k]);
}

// Corners equal as numbers are one point, -0 and +0 alike, whether the piece before has the corner
// or one further back: the pieces share all their points and the open fan stays uncut.
TEST(Junctions, CornersEqualAsNumbersAreOnePoint) {
    const CCSGPoint o{0, 0, 0}, z{-0.0, 0, -0.0}, x{1, 0, 0}, y{0, 1, 0}, w{1, 1, 0}, v{-1, 0, 0};
    struct Case {
        const char* name;
        std::vector<CCSGTriangle> pieces;
    };
    const Case cases[] = {
        {"next piece", {{o, x, y}, {z, y, v}, {x, w, y}}},
        {"piece further back", {{o, x, y}, {x, w, y}, {z, y, v}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const CCSGPoint*> corners;
        for (const CCSGTriangle& t : c.pieces) corners.push_back(t.V);
        ClosedFaces closed;
        const JunctionStats stats = CloseTJunctions(corners, JunctionTolerance(corners), closed, nullptr);
        EXPECT_EQ(stats.joined + stats.splitEdges + stats.dropped, 0);
        EXPECT_EQ(closed.points.size(), 5u);
        ASSERT_EQ(closed.faces.size(), c.pieces.size());
        for (size_t i = 0; i < c.pieces.size(); ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(closed.points[static_cast<size_t>(closed.faces[i][k])], c.pieces[i].V[k]);
    }
}

// A closed tetrahedron with a pair of triangles over its side a b, each with a corner 1e-13 off
// (the tolerance is 1e-11 here): joined, the two are the same three corners facing both ways and
// would use a b twice each way. They are taken out together; the rest stays closed.
TEST(Junctions, PiecesFacingBothWaysOverTheSameCornersGo) {
    const CCSGPoint a{0, 0, 0}, b{1, 0, 0}, d{0, 1, 0}, e{0, 0, 1}, x{0.5, -1, 0.5}, off{1e-13, 0, 0};
    std::vector<CCSGTriangle> tris{{a, d, b}, {a, b, e}, {b, d, e}, {d, a, e}, {a + off, b, x}, {a, x + off, b}};
    const JunctionStats stats = CloseTJunctions(tris, JunctionTolerance(tris), nullptr);
    EXPECT_EQ(stats.joined, 2);
    EXPECT_EQ(stats.backToBack, 1);
    Mesh mesh;
    mesh.triangles = tris;
    EXPECT_EQ(tris.size(), 4u);
    EXPECT_EQ(testing::CheckClosed(mesh).open, 0u);
}

// Only the ends of open edges are joined. A box given twice has every edge twice each way, so all
// its corners end open edges; a copy 1e-13 off (the tolerance is 1e-11 here) without its top joins
// its four top corners to them and no others; a closed copy joins nothing.
TEST(Junctions, OnlyEndsOfOpenEdgesAreJoined) {
    const Mesh box = Box({0, 0, 0}, {1, 1, 1});
    const CCSGPoint off{1e-13, 0, 0};
    auto copy = [&](bool top) {
        std::vector<CCSGTriangle> out;
        for (const CCSGTriangle& t : box.triangles)
            if (top || t.V[0].z < 1 || t.V[1].z < 1 || t.V[2].z < 1)
                out.emplace_back(t.V[0] + off, t.V[1] + off, t.V[2] + off);
        return out;
    };
    struct Case {
        int boxes;  // times the box is given first
        bool top;   // whether the copy has its top
        int joined;
    };
    for (const Case& c : {Case{2, false, 4}, Case{1, true, 0}, Case{2, true, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.boxes << " boxes, top " << c.top);
        std::vector<CCSGTriangle> tris;
        for (int i = 0; i < c.boxes; ++i) tris.insert(tris.end(), box.triangles.begin(), box.triangles.end());
        const std::vector<CCSGTriangle> moved = copy(c.top);
        tris.insert(tris.end(), moved.begin(), moved.end());
        const JunctionStats stats = CloseTJunctions(tris, JunctionTolerance(tris), nullptr);
        EXPECT_EQ(stats.joined, c.joined);
        EXPECT_EQ(stats.dropped + stats.splitEdges, 0);
    }
}

// Small triangles apart in a block, every third followed some triangles later by an echo whose
// corners lie a little off its own, from well within the tolerance to a little beyond it, in all
// directions, some at the tolerance as near as the rounding of their distance. Every edge is open,
// so every point may be joined: those with an earlier point within the tolerance are, as a search
// of all pairs finds them.
TEST(Junctions, PointsWithinTheToleranceOfAnEarlierOneAreJoined) {
    const double tol = 1e-3;
    double v = 0.3;
    auto next = [&] { return v = v * 3.97 * (1 - v); };
    const double offsets[] = {0.2, 0.7, 0.999, 1 - 1e-13, 1, 1 + 1e-13, 1.001, 1.6};  // in tolerances
    std::vector<CCSGTriangle> seeds, tris;
    size_t echoes = 0;
    for (size_t s = 0; s < 900; ++s) {
        const CCSGPoint c{next() * 20, next() * 20, next() * 20};
        seeds.emplace_back(c, c + CCSGPoint{0.05, 0, 0}, c + CCSGPoint{0, 0.05, 0.01});
        tris.push_back(seeds.back());
        if (s < 11 || (s - 11) % 3 != 0) continue;
        const CCSGTriangle& seed = seeds[s - 11];
        std::array<CCSGPoint, 3> echo;
        for (size_t k = 0; k < 3; ++k) {
            const CCSGPoint away = CCSGPoint{next() - 0.5, next() - 0.5, next() - 0.5}.Normalized();
            echo[k] = seed.V[k] + away * (offsets[echoes++ % std::size(offsets)] * tol);
        }
        tris.emplace_back(echo[0], echo[1], echo[2]);
    }
    std::vector<CCSGPoint> points;
    for (const CCSGTriangle& t : tris)
        for (const CCSGPoint& p : t.V)
            if (std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
    int joined = 0;
    for (size_t i = 0; i < points.size(); ++i)
        joined += std::any_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(i),
                              [&](const CCSGPoint& q) { return (q - points[i]).Length() <= tol; });
    ASSERT_GT(joined, 300);
    std::vector<const CCSGPoint*> corners;
    for (const CCSGTriangle& t : tris) corners.push_back(t.V);
    ClosedFaces closed;
    EXPECT_EQ(CloseTJunctions(corners, tol, closed, nullptr).joined, joined);
}

// One junction in a fine closed mesh: only the ends of the cut side are open, and only the
// neighbour across it is made anew (in two pieces); every other face is kept, in its order.
TEST(Junctions, OneJunctionInAFineMeshChangesOnlyTheFaceAtIt) {
    Mesh sphere = shapes::Sphere({0.1, -0.2, 0.3}, 1.5, 48, 24);
    const double volume = shapes::Volume(sphere);
    const CCSGTriangle& t = sphere.triangles[300];
    cutSide(sphere, t.V[0], t.V[1], (t.V[0] + t.V[1]) / 2.0, {});
    std::vector<const CCSGPoint*> corners;
    for (const CCSGTriangle& tri : sphere.triangles) corners.push_back(tri.V);
    ClosedFaces closed;
    const JunctionStats stats = CloseTJunctions(corners, JunctionTolerance(corners), closed, nullptr);
    EXPECT_EQ(stats.splitEdges, 1);
    EXPECT_EQ(stats.joined + stats.dropped, 0);
    EXPECT_FALSE(stats.secondRound);
    ASSERT_EQ(closed.faces.size(), corners.size() + 1);
    std::vector<int> kept;
    for (int k : closed.kept)
        if (k >= 0) kept.push_back(k);
    ASSERT_EQ(kept.size(), corners.size() - 1);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    Mesh result;
    for (const auto& f : closed.faces) result.triangles.push_back(MakeResultTriangle(f, closed.points));
    EXPECT_EQ(testing::CheckClosed(result).open, 0u);
    EXPECT_NEAR(shapes::Volume(result), volume, 1e-12 * volume);
}

// A junction a few tolerances off its side in a fine closed mesh (the point made by the cut lies
// off the side, out of the surface): the first round leaves it open, the second, over the faces
// around the open ends only, closes it where it lies within the second round's band, and every face
// away from it stays the triangle it was, in its order. Where the side is cut as well, at the
// point on it, the two points are joined.
TEST(Junctions, SecondRoundClosesWhatLiesWithinItsBand) {
    struct Case {
        const char* name;
        double off;    // in tolerances
        bool cutBoth;  // the side itself is cut at the point on it
        bool closed;
    };
    const Case cases[] = {
        {"two tolerances off", 2, false, true},
        {"made twice two tolerances apart", 2, true, true},
        {"ten tolerances off", 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CCSGPoint centre{0.1, -0.2, 0.3};
        Mesh sphere = shapes::Sphere(centre, 1.5, 48, 24);
        const double volume = shapes::Volume(sphere);
        const CCSGTriangle t = sphere.triangles[300];
        const CCSGPoint at = (t.V[0] + t.V[1]) / 2.0, out = (at - centre) / (at - centre).Length();
        std::vector<const CCSGPoint*> whole;
        for (const CCSGTriangle& tri : sphere.triangles) whole.push_back(tri.V);
        const double tolerance = JunctionTolerance(whole);
        if (c.cutBoth) cutSide(sphere, t.V[0], t.V[1], at, {});
        cutSide(sphere, t.V[1], t.V[0], at, out * (c.off * tolerance));
        std::vector<const CCSGPoint*> corners;
        for (const CCSGTriangle& tri : sphere.triangles) corners.push_back(tri.V);
        ClosedFaces closed;
        const JunctionStats stats = CloseTJunctions(corners, tolerance, closed, nullptr);
        EXPECT_EQ(stats.splitEdges + stats.joined, 0);  // the first round's counts
        EXPECT_EQ(stats.secondRound, c.closed);
        Mesh result;
        for (const auto& f : closed.faces) result.triangles.push_back(MakeResultTriangle(f, closed.points));
        EXPECT_EQ(testing::CheckClosed(result).open == 0, c.closed);
        EXPECT_NEAR(shapes::Volume(result), volume, 1e-9 * volume);
        std::vector<int> kept;
        for (int k : closed.kept)
            if (k >= 0) kept.push_back(k);
        EXPECT_GE(kept.size() + 4, corners.size());
        EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
        if (!c.closed) {
            EXPECT_EQ(closed.faces.size(), corners.size());
        }
    }
}

// What a second round was given, and the face it adds (none: it leaves its faces as they are).
struct RoundSeen {
    std::vector<CCSGPoint> points;
    std::vector<std::array<int, 3>> faces;
    std::vector<int> ends;
    std::vector<std::array<int, 3>> adds;  // over the points it was given
};
RoundSeen seen;

JunctionStats recordingRound(std::vector<CCSGPoint> points, std::vector<std::array<int, 3>> faces, OpenEnds ends,
                             double, ClosedFaces& out, Poller*) {
    seen.points = points;
    seen.faces = faces;
    seen.ends = ends.of;
    out.points = std::move(points);
    out.faces = std::move(faces);
    out.kept.resize(out.faces.size());
    for (size_t i = 0; i < out.kept.size(); ++i) out.kept[i] = static_cast<int>(i);
    for (const auto& f : seen.adds) {
        out.faces.push_back(f);
        out.kept.push_back(-1);
    }
    JunctionStats stats;
    stats.splitEdges = static_cast<int>(seen.adds.size());
    return stats;
}

// A fine closed mesh with a face taken out (and, where flat, a face over a point twice added): the
// second round is given the faces around the open ends only, in their order, over their corners
// numbered in the order the faces first use them, with those ends marked; the face it adds goes
// after the last one, and every other face stays in its place, the flat one left out (which leaves
// fewer edges open even where the round makes nothing).
TEST(Junctions, SecondRoundIsGivenTheFacesAroundTheOpenEnds) {
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "with a flat face" : "closed but for the hole");
        Mesh sphere = shapes::Sphere({0.1, -0.2, 0.3}, 1.5, 24, 12);
        std::vector<const CCSGPoint*> corners;
        for (const CCSGTriangle& t : sphere.triangles) corners.push_back(t.V);
        ClosedFaces whole;
        CloseTJunctions(corners, JunctionTolerance(corners), whole, nullptr);
        ClosedFaces out = whole;
        const std::array<int, 3> hole = out.faces[40];
        out.faces.erase(out.faces.begin() + 40);
        out.kept.erase(out.kept.begin() + 40);
        if (flat) {
            out.faces.insert(out.faces.begin() + 7, {out.faces[100][0], out.faces[100][0], out.faces[100][1]});
            out.kept.insert(out.kept.begin() + 7, -1);
        }
        std::vector<std::array<int, 3>> around;
        for (const auto& f : out.faces)
            if (f != out.faces[7] || !flat)
                for (const int c : f)
                    if (c == hole[0] || c == hole[1] || c == hole[2]) {
                        around.push_back(f);
                        break;
                    }
        seen = {};
        ClosedFaces closed = out;
        JunctionStats stats;
        CloseGaps(closed, JunctionTolerance(corners), nullptr, recordingRound, stats);
        ASSERT_EQ(seen.faces.size(), around.size());
        std::vector<int> firstUse;
        for (size_t i = 0; i < around.size(); ++i)
            for (size_t k = 0; k < 3; ++k) {
                const int c = seen.faces[i][k];
                EXPECT_TRUE(seen.points[static_cast<size_t>(c)] == out.points[static_cast<size_t>(around[i][k])]);
                if (std::find(firstUse.begin(), firstUse.end(), c) == firstUse.end()) firstUse.push_back(c);
            }
        EXPECT_TRUE(std::is_sorted(firstUse.begin(), firstUse.end()));
        EXPECT_EQ(std::count(seen.ends.begin(), seen.ends.end(), 0), 3);
        // A round that makes nothing leaves all as it was, but for the flat face, which goes.
        std::vector<std::array<int, 3>> left = out.faces;
        if (flat) left.erase(left.begin() + 7);
        EXPECT_EQ(stats.secondRound, flat);
        EXPECT_EQ(closed.faces, left);
        // The round that adds the face taken out, over its own numbers of the hole's corners.
        std::array<int, 3> local{};
        for (size_t k = 0; k < 3; ++k)
            for (size_t j = 0; j < seen.points.size(); ++j)
                if (seen.points[j] == out.points[static_cast<size_t>(hole[k])]) local[k] = static_cast<int>(j);
        seen.adds = {local};
        ClosedFaces mended = out;
        JunctionStats mendedStats;
        CloseGaps(mended, JunctionTolerance(corners), nullptr, recordingRound, mendedStats);
        EXPECT_TRUE(mendedStats.secondRound);
        std::vector<std::array<int, 3>> expected = whole.faces;
        expected.erase(expected.begin() + 40);
        expected.push_back(hole);
        ASSERT_EQ(mended.faces.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            for (size_t k = 0; k < 3; ++k)
                EXPECT_TRUE(mended.points[static_cast<size_t>(mended.faces[i][k])] ==
                            whole.points[static_cast<size_t>(expected[i][k])]);
        std::vector<int> kept = whole.kept;
        kept.erase(kept.begin() + 40);
        kept.push_back(-1);
        EXPECT_EQ(mended.kept, kept);
    }
}

// A drilled block through the whole run: the hole's cuts leave junctions all over the top and
// bottom faces; the result must be closed and hold the drilled block's volume.
TEST(Junctions, DrilledBlockIsClosed) {
    constexpr int kSegments = 32;
    Mesh block = Box({-2, -2, 0}, {2, 2, 3});
    Mesh drill = shapes::Cylinder({0.1, 0.2, -1}, 1, 5, kSegments);
    CCSGAlgorithm algorithm;
    algorithm.A = &block;
    algorithm.B = &drill;
    ASSERT_EQ(algorithm.Run(kDifference), 1);
    const Mesh& result = *algorithm.Result();
    const auto closed = testing::CheckClosed(result);
    EXPECT_EQ(closed.open, 0u) << "of " << closed.edges << " edges";
    EXPECT_GT(algorithm.Stats().junctions.splitEdges, 0);
    const double hole = 3 * kSegments / 2.0 * std::sin(2 * std::numbers::pi / kSegments);
    EXPECT_NEAR(shapes::Volume(result), 48 - hole, 1e-9);
}

// With and without the pass: the same volume; without it open, with it closed.
TEST(Junctions, PassKeepsTheVolume) {
    struct Case {
        const char* name;
        int operation;
        Mesh a, b;
    };
    const Case cases[] = {
        {"crossing cylinders", kUnion, shapes::Cylinder({0, 0, -2}, 1, 4, 24, 2),
         shapes::Cylinder({-2, 0.1, 0.2}, 0.8, 4, 24, 0)},
        {"sphere minus sphere", kDifference, shapes::Sphere({0, 0, 0}, 1.5, 16, 8),
         shapes::Sphere({0.9, 0.4, 0.3}, 1.2, 16, 8)},
        {"box and sphere", kIntersection, shapes::Sphere({0, 0, 0}, 1.5, 16, 8),
         Box({-1, -1.1, -0.9}, {1.2, 1.1, 1.3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh result[2];
        for (int closing = 0; closing < 2; ++closing) {
            Mesh a = c.a, b = c.b;
            CCSGAlgorithm algorithm;
            algorithm.A = &a;
            algorithm.B = &b;
            algorithm.closeJunctions = closing == 1;
            ASSERT_EQ(algorithm.Run(c.operation), 1);
            result[closing] = *algorithm.Result();
        }
        EXPECT_GT(testing::CheckClosed(result[0]).open, 0u);
        EXPECT_EQ(testing::CheckClosed(result[1]).open, 0u);
        const double v = shapes::Volume(result[0]);
        EXPECT_NEAR(shapes::Volume(result[1]), v, 1e-12 * std::fabs(v));
        EXPECT_NEAR(area(result[1]), area(result[0]), 1e-12 * area(result[0]));
    }
}

// The pass that works out its own tolerance from the distinct points gives what it gives with
// JunctionTolerance of the corners, wherever the largest coordinate lies (here negative, or far
// beyond the shapes in a piece of its own).
TEST(Junctions, ToleranceFromThePointsIsTheCornersOne) {
    struct Case {
        const char* name;
        CCSGPoint at;           // where the shapes are moved to
        bool farPiece = false;  // a lone piece out at -1000 in y
    };
    const Case cases[] = {
        {"at the origin", {0, 0, 0}}, {"far out on -x", {-300, 2, 1}}, {"far piece", {0, 0, 0}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh a = shapes::Cylinder(c.at + CCSGPoint{0, 0, -2}, 1, 4, 24, 2);
        Mesh b = shapes::Cylinder(c.at + CCSGPoint{-2, 0.1, 0.2}, 0.8, 4, 24, 0);
        CCSGAlgorithm algorithm;
        algorithm.A = &a;
        algorithm.B = &b;
        algorithm.closeJunctions = false;
        ASSERT_EQ(algorithm.Run(kUnion), 1);
        std::vector<CCSGTriangle> pieces = algorithm.Result()->triangles;
        if (c.farPiece) pieces.emplace_back(CCSGPoint{0, -1000, 0}, CCSGPoint{1, -1000, 0}, CCSGPoint{0, -1000, 1});
        std::vector<const CCSGPoint*> corners;
        for (const CCSGTriangle& t : pieces) corners.push_back(t.V);
        ClosedFaces given, own;
        const JunctionStats s1 = CloseTJunctions(corners, JunctionTolerance(corners), given, nullptr);
        const JunctionStats s2 = CloseTJunctions(corners, own, nullptr);
        EXPECT_GT(s1.splitEdges, 0);
        EXPECT_EQ(s2.joined, s1.joined);
        EXPECT_EQ(s2.splitEdges, s1.splitEdges);
        EXPECT_EQ(s2.dropped, s1.dropped);
        EXPECT_EQ(own.faces, given.faces);
        EXPECT_EQ(own.kept, given.kept);
        EXPECT_TRUE(own.points == given.points);
    }
}

// Two closed tetrahedra made anew, sharing the edge from point 0 to point 1, which they use twice
// each way: every point balances, and the edge is found where it is short, whichever way it runs
// (the check passes over faces long along x or y without measuring them).
TEST(Junctions, ShortEdgeUsedTwiceEachWayIsOpen) {
    struct Case {
        const char* name;
        CCSGPoint along;  // from point 0 to point 1
        double tolerance;
        bool open;
    };
    const Case cases[] = {
        {"along x", {1, 0, 0}, 1, true},  {"along y", {0, 1, 0}, 1, true},
        {"along z", {0, 0, 1}, 1, true},  {"aslant", {600, -500, 400}, 1, true},
        {"long", {1, 0, 0}, 1e-4, false}, {"long aslant", {600, -500, 400}, 0.8, false},
    };
    const auto tetrahedron = [](int a, int b, int c, int d) {
        return std::vector<std::array<int, 3>>{{a, c, b}, {a, b, d}, {a, d, c}, {b, c, d}};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClosedFaces out;
        out.points = {
            {0, 0, 0}, c.along, {3000, 5000, 7000}, {-7000, 3000, 5000}, {5000, -7000, 3000}, {-3000, -5000, -7000}};
        for (const auto& tetra : {tetrahedron(0, 1, 2, 3), tetrahedron(0, 1, 4, 5)})
            out.faces.insert(out.faces.end(), tetra.begin(), tetra.end());
        out.kept.assign(out.faces.size(), -1);
        EXPECT_EQ(HasOpenEdges(out, c.tolerance), c.open);
        EXPECT_EQ(HasOpenEdges(out, c.tolerance, true), c.open);  // balanced as it is
    }
}

// A round that finds every open edge in a crack that closes knows its result balanced: the whole
// check then finds nothing open either, for Booleans axis-aligned and turned.
TEST(Junctions, RoundKnownBalancedIsBalanced) {
    int known = 0;
    for (const bool turned : {false, true})
        for (const int segments : {24, 96}) {
            SCOPED_TRACE(::testing::Message() << (turned ? "turned " : "") << segments);
            Mesh a = shapes::Box({-2, -2, 0}, {2, 2, 3});
            Mesh b = shapes::Cylinder({0.1, 0.2, -0.5}, 0.8, 4, segments);
            if (turned) {
                a = shapes::Turned(a);
                b = shapes::Turned(b);
            }
            CCSGAlgorithm algorithm;
            algorithm.A = &a;
            algorithm.B = &b;
            algorithm.closeJunctions = false;
            ASSERT_EQ(algorithm.Run(kDifference), 1);
            std::vector<const CCSGPoint*> corners;
            for (const CCSGTriangle& t : algorithm.Result()->triangles) corners.push_back(t.V);
            const double tolerance = JunctionTolerance(corners);
            ClosedFaces closed;
            const JunctionStats stats = CloseTJunctions(corners, tolerance, closed, nullptr);
            EXPECT_GT(stats.splitEdges, 0);
            if (!stats.balanced) continue;
            ++known;
            EXPECT_FALSE(HasOpenEdges(closed, tolerance));
        }
    EXPECT_GT(known, 0);
}

// The prism over a polygon in (x, z) between y0 and y1, faces outward.
Mesh prismXZ(const std::vector<std::pair<double, double>>& outline, double y0, double y1) {
    Mesh m;
    const size_t n = outline.size();
    auto at = [&](size_t i, double y) { return CCSGPoint{outline[i % n].first, y, outline[i % n].second}; };
    for (size_t i = 1; i + 1 < n; ++i) {
        m.triangles.emplace_back(at(0, y0), at(i, y0), at(i + 1, y0));
        m.triangles.emplace_back(at(0, y1), at(i + 1, y1), at(i, y1));
    }
    for (size_t i = 0; i < n; ++i) {
        m.triangles.emplace_back(at(i, y0), at(i + 1, y1), at(i + 1, y0));
        m.triangles.emplace_back(at(i, y0), at(i, y1), at(i + 1, y1));
    }
    if (shapes::Volume(m) < 0)
        for (CCSGTriangle& t : m.triangles) std::swap(t.V[1], t.V[2]);
    return m;
}

// A knife edge resting in a face: the cutter's slanted face and its face x = 5 meet along x = 5
// in the box's face z = 0, so the box's bottom must be cut along that edge although no face of
// the cutter crosses it. The wedge taken out of the box is x 0 to 5, z up to 2/3 - 2x/15, y 0 to
// 10: 50/3 in volume; its slanted face 10 sqrt(229) / 3, the box's faces inside the cutter 60.
TEST(Junctions, KnifeEdgeInAFaceIsCut) {
    const double slant = 10 * std::sqrt(229.0) / 3;
    struct Case {
        const char* name;
        int operation;
        bool boxFirst;
        double volume, area;
    };
    const Case cases[] = {
        {"box minus cutter", kDifference, true, 1000 - 50.0 / 3, 600 - 60 + slant},
        {"cutter minus box", kDifference, false, 360 - 50.0 / 3, 288 + 3.6 * slant - slant + 60},
        {"intersection", kIntersection, true, 50.0 / 3, 60 + slant},
        {"union", kUnion, true, 1000 + 360 - 50.0 / 3, 600 - 60 + 288 + 3.6 * slant - slant},
    };
    // The cutter: area 30 in (x, z), 12 long; its sides 12 (19 + sqrt(229)) = 228 + 3.6 slant.
    const Mesh box = Box({0, 0, 0}, {10, 10, 10});
    const Mesh cutter = prismXZ({{-10, 2}, {5, 0}, {5, -1}, {-10, -1}}, -1, 11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh a = c.boxFirst ? box : cutter, b = c.boxFirst ? cutter : box;
        CCSGAlgorithm algorithm;
        algorithm.A = &a;
        algorithm.B = &b;
        ASSERT_EQ(algorithm.Run(c.operation), 1);
        const Mesh& result = *algorithm.Result();
        EXPECT_EQ(testing::CheckClosed(result).open, 0u);
        EXPECT_NEAR(shapes::Volume(result), c.volume, 1e-9);
        EXPECT_NEAR(area(result), c.area, 1e-9);
    }
}

// The search from two of the tree's points, which walks up from their leaves and passes over
// nodes by their chords: points on two rims (whose chords lie close to the points) and scattered
// in a block, segments between any two of them, a point as a segment too, at tolerances from
// none to wide, and points placed at the tolerance beside a segment. Every point within the
// tolerance is visited, each once.
TEST(Junctions, SearchBetweenTwoPointsOfTheTreeFindsEveryNearPoint) {
    std::vector<CCSGPoint> points;
    double v = 0.3;
    auto next = [&] { return v = v * 3.97 * (1 - v); };
    for (int i = 0; i < 400; ++i) {
        const double a = 2 * std::numbers::pi * i / 400;
        points.push_back({10 * std::cos(a), 10 * std::sin(a), i % 2 ? 0.0 : 5.0});
        if (i % 2 == 0) points.push_back({next() * 60 - 30, next() * 60 - 30, next() * 10});
    }
    // Beside the chord between the first and third point of the upper rim (points 0 and 6), just
    // within the tolerance of 1e-6.
    const CCSGPoint p0 = points[0], p6 = points[6], side = (p6 - p0).Cross({0, 0, 1}).Normalized();
    for (double at : {0.25, 0.5, 0.75}) points.push_back(p0 + (p6 - p0) * at + side * 0.9e-6);
    const PointTree tree(points);
    auto distance = [](const CCSGPoint& x, const CCSGPoint& p, const CCSGPoint& q) {
        const CCSGPoint e = q - p, w = x - p;
        const double len2 = e.Dot(e), t = len2 > 0 ? std::clamp(w.Dot(e) / len2, 0.0, 1.0) : 0.0;
        return (w - e * t).Length();
    };
    const int n = static_cast<int>(points.size());
    std::vector<std::pair<int, int>> segments{{0, 6}, {6, 0}, {3, 3}};
    for (int s = 0; s < 300; ++s) segments.emplace_back(static_cast<int>(next() * n), static_cast<int>(next() * n));
    for (double tol : {0.0, 1e-12, 1e-6, 1e-3, 0.5, 3.0}) {
        for (const auto& [a, b] : segments) {
            const CCSGPoint p = points[static_cast<size_t>(a)], q = points[static_cast<size_t>(b)];
            std::vector<int> visits(points.size(), 0);
            tree.NearSegmentBetween(a, b, tol, [&](int i, const CCSGPoint&) { ++visits[static_cast<size_t>(i)]; });
            for (size_t i = 0; i < points.size(); ++i) {
                EXPECT_LE(visits[i], 1) << i;
                if (distance(points[i], p, q) <= tol) {
                    EXPECT_EQ(visits[i], 1) << "segment " << a << " " << b << ", point " << i << ", tolerance " << tol;
                }
            }
        }
    }
}

}  // namespace
}  // namespace meru::csgworker
