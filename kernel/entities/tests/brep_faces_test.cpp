// Planar faces and their loops: loops from contour entities, loop normals and planarity, the
// triangulation of simple and holed faces, clones and the Pro/ENGINEER face text.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Bound.h"
#include "CBRepContur.h"
#include "CBRepHolePolygon.h"
#include "CBRepSimplePolygon.h"
#include "CCSGTriangle.h"
#include "Circle_Arc.h"
#include "Contur.h"
#include "Diagnostics.h"
#include "Line.h"
#include "PolygonTessellation.h"
#include "Surface.h"
#include "traced_test.h"

namespace brep_faces_test {

class Traces : public kerneltest::TracedTest {
protected:
    int count(const std::string& text) const {
        return static_cast<int>(std::count_if(traces_.begin(), traces_.end(),
                                              [&](const std::string& t) { return t.find(text) != std::string::npos; }));
    }
};

// A closed contour of Lines through the corners, in the corners' order.
std::unique_ptr<Contur> polygon(const std::vector<CVec3>& c, int id = 1) {
    auto contur = std::make_unique<Contur>(0, id, 0);
    for (size_t i = c.size(); i-- > 0;) {  // AddSegment puts each segment at the front
        const CVec3 &a = c[i], &b = c[(i + 1) % c.size()];
        Line line(a.x, a.y, a.z, b.x, b.y, b.z, 0, 0, 0);
        contur->AddSegment(&line);
    }
    return contur;
}

std::vector<CVec3> square(double x0, double y0, double size, double z = 0) {
    return {{x0, y0, z}, {x0 + size, y0, z}, {x0 + size, y0 + size, z}, {x0, y0 + size, z}};
}

CVec3 vec(const CBRepPoint& p) { return CVec3(p.X(), p.Y(), p.Z()); }
CVec3 vec(const CCSGPoint& p) { return CVec3(p.x, p.y, p.z); }

double area(const CCSGTriangle& t) {
    return ((vec(t.Vertex(1)) - vec(t.Vertex(0))) ^ (vec(t.Vertex(2)) - vec(t.Vertex(0)))).Length() / 2;
}

// Whether the point (x, y) lies strictly inside the triangle's projection on the x-y plane.
bool covers(const CCSGTriangle& t, double x, double y) {
    auto side = [&](int i) {
        const CVec3 a = vec(t.Vertex(i)), b = vec(t.Vertex((i + 1) % 3));
        return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    const double s0 = side(0), s1 = side(1), s2 = side(2);
    return (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
}

void expectNear(const CVec3& a, const CVec3& b, double tol = 1e-6) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

using LoopTest = Traces;
using HolePolygonTest = Traces;

TEST_F(LoopTest, RectangleGivesEightPointsFourEdgesAndTwiceTheAreaAsNormal) {
    struct Case {
        std::vector<CVec3> corners;
        CVec3 normal;
    };
    const std::vector<CVec3> ccw{{0, 0, 5}, {4, 0, 5}, {4, 3, 5}, {0, 3, 5}};
    const std::vector<CVec3> cw(ccw.rbegin(), ccw.rend());
    const std::vector<CVec3> upright{{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}};
    for (const Case& c : {Case{ccw, {0, 0, 24}}, Case{cw, {0, 0, -24}}, Case{upright, {24, 0, 0}}}) {
        auto contur = polygon(c.corners);
        CBRepContur loop(contur.get());
        ASSERT_EQ(loop.PointCount(), 8);
        EXPECT_EQ(loop.CurveCount(), 4);
        for (int i = 0; i < 8; ++i) expectNear(vec(*loop.PointAt(i)), c.corners[(i + 1) / 2 % 4]);
        ASSERT_NE(loop.Normal(), nullptr);
        expectNear(vec(*loop.Normal()), c.normal);
        EXPECT_TRUE(loop.IsPlanar());
        EXPECT_EQ(loop.SourceId(), 1);
    }
    EXPECT_EQ(count("CBRepContur::UpdateNormal"), 0);
}

TEST_F(LoopTest, DegenerateAndSelfRepeatingLoops) {
    CBRepContur two(std::vector<CBRepPoint>{{0, 0, 0}, {1, 0, 0}});
    EXPECT_EQ(two.Normal(), nullptr);
    EXPECT_FALSE(two.IsPlanar());
    EXPECT_EQ(count("invalid source contur (doesn't uniquely define a plane)"), 1);
    EXPECT_EQ(count("contur intersects itself"), 0);

    // Runs along the edge (0,0)-(1,0) twice.
    CBRepContur twice(std::vector<CBRepPoint>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(count("contur intersects itself"), 1);
    EXPECT_NE(twice.Normal(), nullptr);

    // A comb upright in the plane x = 0, its teeth's tips at one y and apart in z (each edge is
    // compared only with those starting near it): a tooth's edge run again the same way, 0.0004
    // beside it (within the comparison's tolerance), is found.
    for (const bool repeated : {false, true}) {
        std::vector<CBRepPoint> comb;
        for (int k = 0; k < 300; ++k)
            for (const auto& [y, z] :
                 {std::pair{0.0, 2.0 * k}, {40.0, 2.0 * k}, {40.0, 2.0 * k + 1}, {0.0, 2.0 * k + 1}})
                comb.emplace_back(0, y, z);
        if (repeated) {
            comb.emplace_back(0, 20, 600);
            comb.emplace_back(0.0004, 40, 300);
            comb.emplace_back(0, 40.0004, 301);
        }
        const int before = count("contur intersects itself");
        CBRepContur upright(comb);
        EXPECT_EQ(count("contur intersects itself") - before, repeated ? 1 : 0);
    }

    CBRepContur line(std::vector<CBRepPoint>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});  // all on one line
    ASSERT_NE(line.Normal(), nullptr);                                           // stored, though too short
    EXPECT_EQ(count("invalid source contur"), 2);
    EXPECT_FALSE(line.IsPlanar());
}

TEST_F(LoopTest, PlanarityToleranceIsSixteenThousandths) {
    struct Case {
        double offset;
        bool planar;
    };
    for (const Case& c : {Case{0.0, true}, Case{0.01, true}, Case{0.02, false}, Case{-0.02, false}}) {
        CBRepContur loop(std::vector<CBRepPoint>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, c.offset}});
        EXPECT_EQ(loop.IsPlanar(), c.planar) << c.offset;
    }
    auto tilted = polygon({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.02}});
    EXPECT_FALSE(tilted->IsPlanar());  // the contour entity asks its loop
    EXPECT_TRUE(polygon(square(0, 0, 1))->IsPlanar());
    EXPECT_FALSE(Contur(0, 1, 0).IsPlanar());
}

// A loop under a unit across keeps its tolerances in proportion: the square of 0.004 (a socket
// head's edge profile at a hundredth) is planar, as the square of 1 is (its normal, twice its area,
// 3.2e-5, was under the fixed 0.001); lifted by 0.01 of its size at one corner it is still planar,
// by 0.02 not; a line of three points stays no loop.
TEST_F(LoopTest, SmallLoopsKeepTheirTolerancesInProportion) {
    struct Case {
        double size, offset;
        bool planar;
    };
    for (const Case& c : {Case{1, 0, true}, Case{0.004, 0, true}, Case{0.004, 0.01, true}, Case{0.004, 0.02, false}}) {
        const double a = c.size;
        CBRepContur loop(std::vector<CBRepPoint>{{0, 0, 0}, {a, 0, 0}, {a, a, 0}, {0, a, c.offset * a}});
        EXPECT_EQ(loop.IsPlanar(), c.planar) << c.size << " " << c.offset;
    }
    CBRepContur line(std::vector<CBRepPoint>{{0, 0, 0}, {0.001, 0, 0}, {0.002, 0, 0}});
    EXPECT_FALSE(line.IsPlanar());
    EXPECT_EQ(count("invalid source contur"), 1);
}

TEST_F(LoopTest, ArcSegmentsBecomeNURBSEdgesFromTheirBeginPoint) {
    struct Case {
        double begin, end;
        bool closed;
    };
    for (const Case& c : {Case{0, 360, true}, Case{30, 120, false}}) {
        Contur contur(0, 1, 0);
        Circle_Arc arc(1, 2, 3, 0, 0, 1, 1, 0, 0, 2, c.begin, c.end, false, 0, 0, 0);
        contur.AddSegment(&arc);
        CBRepContur loop(&contur);
        ASSERT_EQ(loop.CurveCount(), 1);
        const CBRepNURBSCurve& edge = *loop.CurveAt(0);
        std::vector<CBRepPoint> vertices;
        edge.VertexPoints(vertices);
        ASSERT_FALSE(vertices.empty());
        expectNear(vec(vertices.front()), arc.BeginPoint(), 1e-4);
        expectNear(vec(vertices.back()), c.closed ? arc.BeginPoint() : arc.EndPoint(), 1e-4);
        EXPECT_GT(loop.PointCount(), 3);  // the arc's polygon
        ASSERT_NE(loop.Normal(), nullptr);
        EXPECT_GT(loop.Normal()->Z(), 0);
    }
}

TEST_F(LoopTest, FlipCloneAndTransform) {
    auto contur = polygon(square(0, 0, 2));
    CBRepContur loop(contur.get());
    loop.Flip();
    expectNear(vec(*loop.PointAt(0)), {0, 0, 0});
    expectNear(vec(*loop.PointAt(1)), {0, 2, 0});
    loop.UpdateNormal();
    expectNear(vec(*loop.Normal()), {0, 0, -8});
    std::vector<CBRepPoint> edgeVertices;
    loop.CurveAt(0)->VertexPoints(edgeVertices);
    expectNear(vec(edgeVertices.front()), {0, 0, 0});
    expectNear(vec(edgeVertices.back()), {0, 2, 0});

    double shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    loop.Transform(shift);
    std::unique_ptr<CBRepContur> copy(loop.Clone());
    EXPECT_EQ(copy->Source(), contur.get());
    EXPECT_EQ(copy->CurveCount(), 4);
    expectNear(vec(*copy->PointAt(1)), {5, 2, 0});
    loop.TransformSource(shift);  // maps the entity, not the loop
    expectNear(contur->SegmentAt(0)->BeginPoint(), {5, 0, 0});
    expectNear(vec(*loop.PointAt(0)), {5, 0, 0});
}

// UpdateNormal computes again only where the points changed, and gives its warnings at every call
// as it did when it computed each time: a copy and a flipped loop warn as the loop does, and a loop
// turned or given points has the normal and the warnings of its new points.
TEST_F(LoopTest, NormalFollowsThePointsAndWarnsAtEveryCall) {
    CBRepContur twice(std::vector<CBRepPoint>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    const int first = count("contur intersects itself");
    twice.UpdateNormal();
    std::unique_ptr<CBRepContur> copy(twice.Clone());
    twice.Flip();
    twice.UpdateNormal();
    EXPECT_EQ(count("contur intersects itself") - first, 3);

    auto contur = polygon(square(0, 0, 2));
    CBRepContur loop(contur.get());
    expectNear(vec(*loop.Normal()), {0, 0, 8});
    double turn[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};  // a quarter turn about x
    loop.Transform(turn);
    loop.UpdateNormal();
    expectNear(vec(*loop.Normal()), {0, -8, 0});
    loop.Flip();
    loop.UpdateNormal();
    expectNear(vec(*loop.Normal()), {0, 8, 0});

    CBRepContur grown(std::vector<CBRepPoint>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    const int before = count("contur intersects itself");
    grown.AddPoint(0, 0, 0);
    grown.AddPoint(2, 0, 0);  // runs along the first edge again
    grown.UpdateNormal();
    EXPECT_EQ(count("contur intersects itself") - before, 1);
}

TEST(RemoveDuplicatePoints, KeepsPointsApartByMoreThanTheTolerance) {
    const CBRepPoint a(0, 0, 0), b(1, 0, 0), c(1, 1, 0);
    std::vector<CBRepPoint> points{a, CBRepPoint(0.0005, 0, 0), b, c, CBRepPoint(0.0002, 0, 0)};
    RemoveDuplicatePoints(points, 0.001);
    ASSERT_EQ(points.size(), 3u);
    expectNear(vec(points[1]), vec(b));
    expectNear(vec(points[2]), vec(c));
    std::vector<CBRepPoint> one{a};
    RemoveDuplicatePoints(one, 0.001);
    EXPECT_EQ(one.size(), 1u);
    std::vector<CBRepPoint> pair{a, CBRepPoint(0.0002, 0, 0)};  // a closing drop needs three points
    RemoveDuplicatePoints(pair, 0.001);
    EXPECT_EQ(pair.size(), 1u);
}

TEST(PrimitiveTriangles, StripsAndFansKeepTheirWinding) {
    const std::vector<CVec3> q{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    struct Case {
        unsigned primitive;
        std::vector<std::array<int, 3>> expected;
    };
    const Case cases[] = {
        {GL_TRIANGLE_STRIP, {{0, 1, 2}, {2, 1, 3}, {2, 3, 4}}},
        {GL_TRIANGLE_FAN, {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}}},
        {GL_TRIANGLES, {{0, 1, 2}}},  // the incomplete triple is dropped
        {GL_LINE_LOOP, {}},
    };
    for (const Case& c : cases) {
        std::vector<mriso::TessTriangle> out;
        mriso::AppendPrimitiveTriangles(c.primitive, q, out);
        ASSERT_EQ(out.size(), c.expected.size()) << c.primitive;
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(out[i].a.x, c.expected[i][0]) << c.primitive << " " << i;
            EXPECT_EQ(out[i].b.x, c.expected[i][1]) << c.primitive << " " << i;
            EXPECT_EQ(out[i].c.x, c.expected[i][2]) << c.primitive << " " << i;
        }
    }
}

TEST(SimplePolygon, ProEngineerTextAndClone) {
    struct Case {
        bool coloured;
        unsigned long colour;
        std::string text;
    };
    const std::string corners = "4\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n";
    const Case cases[] = {
        {false, 0, corners + "0.6 0.7 0.8\n7\n"},
        {true, 0x07ff0033, corners + "0.2 0 1\n7\n"},
    };
    for (const Case& c : cases) {
        auto face =
            c.coloured ? std::make_unique<CBRepSimplePolygon>(c.colour) : std::make_unique<CBRepSimplePolygon>();
        for (const CVec3& v : square(0, 0, 1)) face->AddPoint(v.x, v.y, v.z);
        face->AddPoint(9, 9, 9);  // a fifth point is not written
        std::ostringstream out;
        face->_exportProE(out);
        EXPECT_EQ(out.str(), c.text);
        std::unique_ptr<CBRepSurface> clone(face->Clone());
        auto* copy = dynamic_cast<CBRepSimplePolygon*>(clone.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_FALSE(copy->IsColoured());
        EXPECT_EQ(copy->PointCount(), 5);
        ASSERT_NE(copy->Normal(), nullptr);
        CBRepSimplePolygon assigned;
        assigned = *face;
        EXPECT_EQ(assigned.IsColoured(), c.coloured);
        EXPECT_EQ(assigned.PointCount(), 5);
    }
}

TEST_F(HolePolygonTest, InnerLoopAboveThePlaneIsTraced) {
    struct Case {
        double z;
        int traced;
    };
    for (const Case& c : {Case{0.1, 1}, Case{-0.1, 0}}) {
        traces_.clear();
        auto outer = polygon(square(0, 0, 10), 1);
        auto hole = polygon(square(4, 4, 2, c.z), 42);
        Surface surface(outer.get(), {hole.get()}, 0, 3, 0);
        CBRepHolePolygon face(&surface);
        EXPECT_EQ(count("CBRepHolePolygon: inner contur 42 doesn't lie on the surface plane"), c.traced) << c.z;
    }
}

TEST(SimplePolygon, ConvexPolygonGivesNMinusTwoTrianglesCoveringItsArea) {
    for (int n : {3, 4, 7}) {
        CBRepSimplePolygon face;
        for (int i = 0; i < n; ++i) face.AddPoint(std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n), 1);
        std::vector<CCSGTriangle> triangles;
        face.Triangles(triangles);
        ASSERT_EQ(static_cast<int>(triangles.size()), n - 2);
        double sum = 0;
        for (const auto& t : triangles) sum += area(t);
        EXPECT_NEAR(sum, n * std::sin(2 * M_PI / n) / 2, 1e-9);
        CBRepPoint p, normal;
        ASSERT_TRUE(face.PlaneParams(p, normal));
        EXPECT_GT(normal.Z(), 0);
        EXPECT_NEAR(normal.X(), 0, 1e-12);
        EXPECT_NEAR(p.X(), 1, 1e-12);
    }
    CBRepSimplePolygon single;
    single.AddPoint(1, 1, 1);
    CBRepPoint p, n;
    EXPECT_FALSE(single.PlaneParams(p, n));
    single.AddPoint(1, 1, 1);
    EXPECT_FALSE(single.PlaneParams(p, n));  // a zero normal
}

// The count the mesh is made in a table of: exact for a loop of distinct corners without collinear
// sides, 0 for the sides of a sweep between repeated points (which make no triangles).
TEST(SimplePolygon, ExpectedTrianglesCountDistinctCorners) {
    struct Case {
        const char* name;
        std::vector<CVec3> points;
        std::size_t triangles;
    };
    const Case cases[] = {
        {"triangle", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 1},
        {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 2},
        {"pentagon", {{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 2, 0}, {-1, 1, 0}}, 3},
        {"quadrilateral of two points", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 0},
        {"two points", {{0, 0, 0}, {1, 0, 0}}, 0},
    };
    for (const Case& c : cases) {
        CBRepSimplePolygon face;
        for (const CVec3& p : c.points) face.AddPoint(p.x, p.y, p.z);
        std::vector<CCSGTriangle> triangles;
        face.Triangles(triangles);
        EXPECT_EQ(triangles.size(), c.triangles) << c.name;
        EXPECT_EQ(face.ExpectedTriangles(), c.triangles) << c.name;
    }
}

TEST_F(HolePolygonTest, SquareWithSquareHoleGivesEightTrianglesAroundTheHole) {
    auto outer = polygon(square(0, 0, 10), 1);
    auto hole = polygon(square(4, 4, 2), 2);
    Surface surface(outer.get(), {hole.get()}, 0, 3, 0);
    CBRepHolePolygon face(&surface);
    EXPECT_EQ(face.Normal(), nullptr);  // callers update it
    face.UpdateNormal();
    ASSERT_NE(face.Normal(), nullptr);
    expectNear(vec(*face.Normal()), {0, 0, 200});
    for (int round = 0; round < 2; ++round) {
        std::vector<CCSGTriangle> triangles;
        face.Triangles(triangles);
        ASSERT_EQ(triangles.size(), 8u) << round;
        double sum = 0;
        for (const auto& t : triangles) {
            sum += area(t);
            EXPECT_FALSE(covers(t, 5, 5));
        }
        EXPECT_NEAR(sum, 96, 1e-9);
    }
    EXPECT_EQ(face.ExpectedTriangles(), 8u);  // 8 corners, one hole
    std::vector<CCSGTriangle> list;
    face.Triangles(list);
    face.Triangles(list);
    EXPECT_EQ(list.size(), 16u);  // each call appends its own eight
    EXPECT_EQ(count("doesn't lie on the surface plane"), 0);

    Bound box;
    face.EncloseInto(box);
    EXPECT_EQ(box.MaxX(), 10);
    std::vector<CBRepPoint> vertices;
    face.VertexPoints(vertices);
    EXPECT_FALSE(vertices.empty());
    CBRepPoint p, n;
    ASSERT_TRUE(face.PlaneParams(p, n));
    EXPECT_EQ(p.X(), 0);
    EXPECT_FALSE(face.AxisParams(p, n));
}

// A hole given twice (a pattern whose holes fall together in pairs) is one hole: a second loop on
// it would put a second wall on the first and, by the odd winding rule, fill the hole again. A
// hole beside it, however close, stays.
TEST_F(HolePolygonTest, HoleGivenTwiceIsOneHole) {
    struct Case {
        double shift;  // of the second hole along x
        int loops, traced;
        double area;  // of the face's triangles
    };
    for (const Case& c : {Case{0, 1, 1, 96}, Case{1e-3, 2, 0, 0}}) {
        traces_.clear();
        auto outer = polygon(square(0, 0, 10), 1);
        auto hole = polygon(square(4, 4, 2), 2);
        auto again = polygon(square(4 + c.shift, 4, 2), 3);
        Surface surface(outer.get(), {hole.get(), again.get()}, 0, 4, 0);
        CBRepHolePolygon face(&surface);
        EXPECT_EQ(face.InnerContourCount(), c.loops) << c.shift;
        EXPECT_EQ(count("inner contur 3 lies on an inner contur before it and is left out"), c.traced) << c.shift;
        if (c.area == 0) continue;
        face.UpdateNormal();
        std::vector<CCSGTriangle> triangles;
        face.Triangles(triangles);
        double sum = 0;
        for (const auto& t : triangles) {
            sum += area(t);
            EXPECT_FALSE(covers(t, 5, 5));
        }
        EXPECT_NEAR(sum, c.area, 1e-9);
    }
}

TEST_F(HolePolygonTest, CloneTakesTheNextSerialAndFlipReversesTheNormal) {
    auto outer = polygon(square(0, 0, 10), 1);
    auto hole = polygon(square(4, 4, 2), 2);
    Surface surface(outer.get(), {hole.get()}, 0, 3, 0);
    CBRepHolePolygon face(&surface);
    std::unique_ptr<CBRepSurface> clone(face.Clone());
    auto* copy = dynamic_cast<CBRepHolePolygon*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SerialNumber(), face.SerialNumber() + 1);
    EXPECT_EQ(copy->InnerContourCount(), 1);
    ASSERT_NE(copy->Normal(), nullptr);
    copy->Flip();
    expectNear(vec(*copy->Normal()), {0, 0, 200});  // until UpdateNormal
    copy->UpdateNormal();
    expectNear(vec(*copy->Normal()), {0, 0, -200});
    copy->Translate(0, 0, 3);
    std::vector<CCSGTriangle> triangles;
    copy->Triangles(triangles);
    ASSERT_EQ(triangles.size(), 8u);
    EXPECT_EQ(triangles[0].Vertex(0).z, 3);
    EXPECT_EQ(face.OuterContour()->PointAt(0)->Z(), 0);  // the original stays
}

}  // namespace brep_faces_test
