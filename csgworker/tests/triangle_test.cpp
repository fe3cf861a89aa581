#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

#include "meru/csgworker/triangle.h"

namespace meru::csgworker {
namespace {

// The cutting cases, written out independently of the code: children by vertex names.
const std::map<std::string, std::string> kCutRows = {
    {"000", ""},
    {"002", "M2 V1 V2"},
    {"020", "V0 V1 M1"},
    {"021", "V0 V1 M1 | V0 M1 V2"},
    {"022", "V0 V1 M1 | M1 V2 M2"},
    {"023", "V0 V1 M1 | V0 M1 V2"},
    {"102", "V0 V1 M2 | M2 V1 V2"},
    {"111", ""},
    {"112", "V0 V1 M2"},
    {"121", "V0 M1 V2"},
    {"122", "V0 V1 M2 | M2 M1 V2"},
    {"132", "V0 V1 M2 | M2 V1 V2"},
    {"200", "V0 M0 V2"},
    {"202", "V0 M0 M2 | M2 V1 V2"},
    {"210", "V0 M0 V2 | M0 V1 V2"},
    {"211", "M0 V1 V2"},
    {"212", "V0 M0 M2 | M0 V1 V2"},
    {"213", "V0 M0 V2 | M0 V1 V2"},
    {"220", "V0 M0 V2 | M0 V1 M1"},
    {"221", "M0 V1 M1 | V0 M1 V2"},
    {"222", ""},
    {"223", "V0 M1 V2 | V0 M0 M1 | M0 V1 M1"},
    {"230", "V0 M0 V2 | M0 V1 V2"},
    {"232", "V0 M0 M2 | M0 V2 M2 | M0 V1 V2"},
    {"302", "V0 V1 M2 | V1 V2 M2"},
    {"321", "V0 V1 M1 | V0 M1 V2"},
    {"322", "V0 V1 M1 | V0 M1 M2 | M2 M1 V2"},
};

CCSGTriangle planar(CCSGPoint a, CCSGPoint b, CCSGPoint c) {
    CCSGTriangle t(a, b, c);
    t.Refresh();
    return t;
}

std::string nameOf(const CCSGPoint& p, const CCSGPoint named[6]) {
    static const char* kNames[6] = {"V0", "V1", "V2", "M0", "M1", "M2"};
    for (int i = 0; i < 6; ++i)
        if ((p - named[i]).Length() < 1e-12) return kNames[i];
    return "?";
}

std::string describe(const SplitPieces& pieces, const CCSGPoint named[6]) {
    std::string out;
    for (int c = 0; c < pieces.count; ++c) {
        if (c) out += " | ";
        for (int k = 0; k < 3; ++k) out += (k ? " " : "") + nameOf(pieces.child[static_cast<size_t>(c)].V[k], named);
    }
    return out;
}

TEST(TriangleSplit, EveryCodeCombination) {
    const CCSGTriangle t = planar({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    const double params[3] = {0.25, 0.5, 0.75};
    const CCSGPoint named[6] = {t.V[0],
                                t.V[1],
                                t.V[2],
                                t.V[0] + (t.V[1] - t.V[0]) * params[0],
                                t.V[1] + (t.V[2] - t.V[1]) * params[1],
                                t.V[2] + (t.V[0] - t.V[2]) * params[2]};
    int cutting = 0;
    for (int code = 0; code < 64; ++code) {
        CCSGTriangle q = t;
        q.operand = 2;
        q.coplanar = 1;
        q.shift = 2;
        std::string key;
        for (int i = 0; i < 3; ++i) {
            q.edgeCode[i] = (code >> (4 - 2 * i)) & 3;
            q.edgeParam[i] = q.edgeCode[i] == kNoMeeting ? kLargest : params[i];
            key += char('0' + q.edgeCode[i]);
        }
        SplitPieces pieces;
        int result = q.Split(pieces);
        auto row = kCutRows.find(key);
        if (row == kCutRows.end()) {
            EXPECT_EQ(result, 0) << key;
            EXPECT_EQ(pieces.count, 0) << key;
            continue;
        }
        ++cutting;
        int expectedChildren =
            row->second.empty() ? 0 : 1 + static_cast<int>(std::count(row->second.begin(), row->second.end(), '|'));
        EXPECT_EQ(result, expectedChildren + 1) << key;
        EXPECT_EQ(describe(pieces, named), row->second) << key;
        for (int c = 0; c < pieces.count; ++c) {
            const CCSGTriangle& child = pieces.child[static_cast<size_t>(c)];
            EXPECT_EQ(child.operand, 2);
            EXPECT_EQ(child.coplanar, 1);
            EXPECT_EQ(child.shift, 2);
            EXPECT_GT(child.n.z, 0.99) << key << ": a child keeps the parent's orientation";
        }
    }
    EXPECT_EQ(cutting, 27);
}

// The only child, (V0, M0, V2), is 4u thick over its longest side, from M0 to V2. It is left out only
// when thinner than the joining tolerance, 4e-11 for corners up to 4 (the closing pass then joins M0
// and V0); a thicker one stays, even with a side far below 1e-6.
TEST(TriangleSplit, ChildThinnerThanTheJoiningToleranceIsDropped) {
    const struct {
        double u;
        int children;
    } cases[] = {{0, 0}, {1e-12, 0}, {5e-12, 0}, {2e-11, 1}, {1e-9, 1}, {1e-7, 1}};
    for (const auto& c : cases) {
        CCSGTriangle q = planar({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
        q.edgeCode[0] = kInsideEdge;  // row 2 0 0: (V0, M0, V2)
        q.edgeCode[1] = kAtStart;
        q.edgeCode[2] = kAtStart;
        q.edgeParam[0] = c.u;
        SplitPieces pieces;
        EXPECT_EQ(q.Split(pieces), 2) << c.u;
        EXPECT_EQ(pieces.count, c.children) << c.u;
    }
}

struct CutCase {
    const char* name;
    CCSGTriangle partner;
    std::string codes;
    std::string children;
};

TEST(TriangleSplit, CutsByPartnerPlane) {
    struct Setup {
        CCSGTriangle q;
        CCSGPoint m0, m1, m2;
    };
    const CutCase cases[] = {
        // Plane x = 2 passes through V1 and crosses edge 2 at (2, 0, 0).
        {"through V1", planar({2, -5, -1}, {2, 5, -1}, {2, 0, 2}), "102", "V0 V1 M2 | M2 V1 V2"},
        // Plane x = 3 crosses edges 0 and 1; the piece at V1 comes last.
        {"across edges 0 and 1", planar({3, -5, -1}, {3, 5, -1}, {3, 0, 2}), "223", "V0 M1 V2 | V0 M0 M1 | M0 V1 M1"},
    };
    const Setup setups[] = {{planar({0, 0, 0}, {2, 2, 0}, {4, 0, 0}), {}, {}, {2, 0, 0}},
                            {planar({0, 0, 0}, {4, 0, 0}, {0, 4, 0}), {3, 0, 0}, {3, 1, 0}, {}}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CutCase& c = cases[i];
        const Setup& s = setups[i];
        const CCSGPoint m0 = s.m0, m1 = s.m1, m2 = s.m2;
        CCSGTriangle q = s.q, p = c.partner;
        SplitPieces pieces;
        ASSERT_TRUE(CutByPartner(q, p, pieces)) << c.name;
        std::string codes;
        for (int i = 0; i < 3; ++i) codes += char('0' + q.edgeCode[i]);
        EXPECT_EQ(codes, c.codes) << c.name;
        const CCSGPoint named[6] = {q.V[0], q.V[1], q.V[2], m0, m1, m2};
        EXPECT_EQ(describe(pieces, named), c.children) << c.name;
    }
}

// A meeting point 1e-10 of the edge from a corner is that corner only within the joining distance,
// here 1e-9 (corners up to 100): the planes x = c cross edge 0 at c and edge 1 at 1.41 c from a
// corner; edge 2 lies in x = 0 and is parallel to them.
TEST(TriangleSplit, MeetingPointsTakeACornerOnlyWithinTheJoiningDistance) {
    const struct {
        double c;
        const char* codes;
    } cases[] = {{0, "013"}, {5e-10, "013"}, {5e-9, "223"}};
    for (const auto& c : cases) {
        CCSGTriangle q = planar({0, 0, 0}, {100, 0, 0}, {0, 100, 0});
        q.EdgeIntersections(planar({c.c, -5, -1}, {c.c, 5, -1}, {c.c, 0, 2}));
        std::string codes;
        for (int i = 0; i < 3; ++i) codes += char('0' + q.edgeCode[i]);
        EXPECT_EQ(codes, c.codes) << c.c;
    }
}

// The joining distance is 4e-11 here. Side 0 of q lies on the x axis; side 2 runs into its first
// corner at a slant of 1e-4. A partner standing on the line from (4, 0) to (0, e) passes that corner
// at e: at 1e-13 it runs along side 0, and cutting side 2 where it crosses it, 1e-9 from the corner,
// would leave a piece thinner than the joining distance, whose corners the closing pass could not
// tell apart; q is not cut. Further off, it cuts side 2. A partner tilted 1e-3 off q's plane that
// passes 1e-12 from both ends of side 0 still cuts q: its cut line is 1e-9 from that side.
TEST(TriangleSplit, PartnerAlongASideWithinTheJoiningDistanceLeavesItWhole) {
    const auto standing = [](double e) { return planar({5, -e / 4, -1}, {5, -e / 4, 1}, {-1, 5 * e / 4, 0}); };
    // The plane z = 1e-3 (y - 1e-9).
    const CCSGTriangle tilted = planar({-1, 1e-9 - 1, -1e-3}, {5, 1e-9 - 1, -1e-3}, {2, 1e-9 + 5, 5e-3});
    const struct {
        const char* name;
        CCSGTriangle partner;
        int pieces;  // -1: q is not cut
    } cases[] = {
        {"along side 0", standing(1e-13), -1},
        {"off side 0", standing(1e-8), 2},
        {"nearly in q's plane", tilted, 3},
    };
    for (const auto& c : cases) {
        CCSGTriangle q = planar({0, 0, 0}, {4, 0, 0}, {4, 4e-4, 0});
        CCSGTriangle p = c.partner;
        EXPECT_EQ(SideAlongCutLine(q, p), c.pieces < 0) << c.name;
        SplitPieces pieces;
        const bool cut = CutByPartner(q, p, pieces);
        EXPECT_EQ(cut ? pieces.count : -1, c.pieces) << c.name;
    }
}

TEST(TriangleSplit, NoCutWithoutCrossing) {
    CCSGTriangle q = planar({0, 0, 0}, {4, 0, 0}, {0, 4, 0});
    SplitPieces pieces;
    CCSGTriangle above = planar({0, 0, 1}, {4, 0, 2}, {0, 4, 3});         // all on one side
    CCSGTriangle beside = planar({10, -5, -1}, {10, 5, -1}, {10, 0, 2});  // boxes apart
    CCSGTriangle stub = planar({3, -5, -1}, {3, -5, 1}, {3, -4, 0});      // plane crosses, triangles apart
    EXPECT_FALSE(CutByPartner(q, above, pieces));
    EXPECT_FALSE(CutByPartner(q, beside, pieces));
    EXPECT_FALSE(CutByPartner(q, stub, pieces));
}

TEST(TriangleGeometry, Degeneracy) {
    struct Case {
        const char* name;
        CCSGPoint a, b, c;
        bool degenerate;
    };
    const double h = std::sqrt(3.0) / 2;
    const Case cases[] = {
        {"equilateral", {0, 0, 0}, {1, 0, 0}, {0.5, h, 0}, false},
        {"two equal vertices", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, true},
        {"collinear", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, true},
        {"thinner than the joining tolerance", {0, 0, 0}, {1, 0, 0}, {1, 0.000000000005, 0}, true},
        {"edge below 0.000001, thicker than that", {0, 0, 0}, {1, 0, 0}, {1, 0.0000005, 0}, false},
        {"thin but sound", {0, 0, 0}, {1, 0, 0}, {0.5, 0.001, 0}, false},
    };
    for (const Case& c : cases) {
        CCSGTriangle t(c.a, c.b, c.c);
        EXPECT_EQ(t.TestDegenerate(), c.degenerate) << c.name;
    }
    CCSGTriangle eq({0, 0, 0}, {1, 0, 0}, {0.5, h, 0});
    EXPECT_NEAR(eq.Quality().ratio, 0.5, 1e-12);
    // A needle of a Boolean's result (two corners 0.000076 apart, 223 from the third): its semi-
    // perimeter rounds to its longest side, yet it has an area and a closed surface needs it.
    CCSGTriangle needle({111.50129833784585, 0.00819738958005134, -218.5},
                        {-111.50003802249408, 0.00024006272436236792, -218.5},
                        {-111.49996197773056, 0.00024006542889806227, -218.5});
    EXPECT_FALSE(needle.TestWithoutArea());
    EXPECT_GT(needle.Quality().ratio, 0);
}

TEST(TriangleGeometry, BoxesOverlapStrictly) {
    CCSGTriangle a = planar({0, 0, 0}, {1, 0, 1}, {0, 1, 1});
    CCSGTriangle touching = planar({1, 0, 0}, {2, 0, 1}, {1, 1, 1});  // boxes share the face x = 1
    CCSGTriangle over = planar({0.5, 0, 0}, {2, 0, 1}, {1, 1, 1});
    EXPECT_FALSE(BoxesOverlap(a, touching));
    EXPECT_TRUE(BoxesOverlap(a, over));
}

TEST(TriangleGeometry, CoplanarOverlap) {
    CCSGTriangle a = planar({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    CCSGTriangle edgeTouch = planar({1, 0, 0}, {0, 1, 0}, {1, 1, 0});  // shares the edge, opposite side
    CCSGTriangle apart = planar({2, 0, 0}, {3, 0, 0}, {2, 1, 0});
    CCSGTriangle star = planar({0.3, -0.2, 0}, {0.6, 0.9, 0}, {-0.2, 0.4, 0});  // edges cross, no vertex inside
    EXPECT_TRUE(CoplanarOverlap(a, edgeTouch));
    EXPECT_FALSE(CoplanarOverlap(a, apart));
    EXPECT_TRUE(CoplanarOverlap(a, star));
}

TEST(TriangleGeometry, RayThroughSharedEdgeHitsNeither) {
    CCSGTriangle left = planar({0, 0, 1}, {1, 0, 1}, {0, 1, 1});
    CCSGTriangle right = planar({1, 0, 1}, {1, 1, 1}, {0, 1, 1});
    CCSGPoint origin{0.5, 0.5, 0}, up{0, 0, 1};
    EXPECT_FALSE(left.RayHits(origin, up));
    EXPECT_FALSE(right.RayHits(origin, up));
    EXPECT_TRUE(left.RayHits({0.2, 0.2, 0}, up));
    EXPECT_FALSE(left.RayHits({0.2, 0.2, 2}, up)) << "plane behind the origin";
    EXPECT_FALSE(left.RayHits({0.2, 0.2, 0}, {1, 0, 0})) << "ray parallel to the plane";
}

TEST(TriangleGeometry, FlipTwiceRestores) {
    CCSGTriangle t = planar({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    CCSGTriangle f = t;
    f.Flip();
    EXPECT_LT(f.n.z, 0);
    f.Flip();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.V[i], t.V[i]);
    EXPECT_EQ(f.n, t.n);
}

TEST(TriangleGeometry, ShiftAndUndo) {
    CCSGTriangle t = planar({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    struct Case {
        int coplanar, operand, code;
        double dz;
    };
    const Case cases[] = {
        {1, 1, 0, -1e-6}, {1, 2, 0, -1e-6}, {2, 1, 0, 1e-6}, {1, 1, 1, 1e-6},  {1, 2, 1, -1e-6},
        {2, 2, 1, 1e-6},  {1, 1, 2, -1e-6}, {1, 2, 2, 1e-6}, {2, 1, 2, -1e-6}, {1, 1, 3, -1e-6},
        {1, 2, 3, 1e-6},  {2, 2, 3, -1e-6}, {3, 1, 1, 0},    {0, 1, 1, 0},     {1, 1, 7, 0},
    };
    for (const Case& c : cases) {
        CCSGTriangle s = t;
        s.coplanar = c.coplanar;
        s.operand = c.operand;
        s.ShiftCoplanar(c.code);
        EXPECT_DOUBLE_EQ(s.V[0].z, c.dz) << c.coplanar << " " << c.operand << " " << c.code;
        s.ShiftCoplanar(c.code);  // a second move to the same side does nothing
        EXPECT_DOUBLE_EQ(s.V[0].z, c.dz);
        s.UndoShift();
        EXPECT_EQ(s.shift, 0);
        EXPECT_NEAR(s.V[0].z, 0, 1e-20);
    }
}

TEST(TriangleGeometry, LineOfTwoPlanes) {
    CCSGTriangle q = planar({0, 0, 0}, {4, 0, 0}, {0, 4, 0});     // z = 0
    CCSGTriangle p = planar({3, -5, -1}, {3, 5, -1}, {3, 0, 2});  // x = 3
    Line line = Intersection(q, p);
    ASSERT_TRUE(line.found);
    EXPECT_NEAR(line.point.x, 3, 1e-12);
    EXPECT_NEAR(line.point.z, 0, 1e-12);
    EXPECT_NEAR(std::fabs(line.dir.y), 1, 1e-12);
    EXPECT_FALSE(Intersection(q, planar({0, 0, 1}, {1, 0, 1}, {0, 1, 1})).found) << "parallel planes";
}

TEST(TriangleGeometry, PlanarTests) {
    Point2 a{0, 0}, b{1, 0}, c{0, 1};
    EXPECT_TRUE(PointInTriangle2D({0.5, 0.5}, a, b, c)) << "on the border counts";
    EXPECT_TRUE(PointInTriangle2D({0, 0}, a, b, c));
    EXPECT_FALSE(PointInTriangle2D({0.6, 0.6}, a, b, c));
    EXPECT_FALSE(PointInTriangle2D({0.1, 0.1}, a, b, {2, 0})) << "flat triangle";
    EXPECT_TRUE(SegmentsCross2D({0, 0}, {1, 1}, {0, 1}, {1, 0}));
    EXPECT_FALSE(SegmentsCross2D({0, 0}, {1, 0}, {1, 0}, {1, 1})) << "touching at an end";
    EXPECT_FALSE(SegmentsCross2D({0, 0}, {1, 0}, {0, 1}, {1, 1})) << "parallel";
}

}  // namespace
}  // namespace meru::csgworker
