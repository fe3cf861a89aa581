// STEP records of edge curves, surfaces and faces; the trimmed piece that an edge writes.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMat4.h"

namespace {

CMat4 identity() {
    CMat4 m;
    m.identity();
    return m;
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" in "aaa"
// gives 2.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(CurveSTEP, StraightSegment) {
    const CBRepNURBSCurve line(CBRepPoint(0, 0, 0), CBRepPoint(1, 2, 3), -1);
    std::ostringstream out;
    std::vector<int> items;
    int oriented = 0;
    // 10 is the first free id; 3 and 4 are the point ids the curve uses as its end controls, 5 and
    // 6 the vertex ids the edge joins. Ids 12, 15 and 16 are written, so numbering has gaps, and
    // the return value is one past the last id, 16 + 1 = 17.
    const int next = line.ExportSTEP(out, identity(), 10, items, &oriented, 3, 4, 5, 6);
    EXPECT_EQ(next, 17);
    EXPECT_EQ(oriented, 16);
    // The whole record is compared character by character, so the CRLF line ends, the reals with a
    // bare trailing point and the knots 0, 0, 1, 1 as multiplicities (2,2) over (0.,1.) are all
    // fixed here.
    EXPECT_EQ(out.str(),
              "#12=(BOUNDED_CURVE()B_SPLINE_CURVE(1,\r\n"
              "(#3,#4),\r\n"
              ".UNSPECIFIED.,.U.,.U.)B_SPLINE_CURVE_WITH_KNOTS(\r\n"
              "(2,2),\r\n"
              "(0.,1.),.UNSPECIFIED.)CURVE()\r\n"
              "GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE(\r\n"
              "(1.,\r\n"
              "1.))\r\n"
              "REPRESENTATION_ITEM(''));\r\n"
              "#15=EDGE_CURVE('',#5,#6,#12,.T.);\r\n"
              "#16=ORIENTED_EDGE('',*,*,#15,.T.);\r\n");
}

// atan2 gives -180 to 180 degrees, and negative angles are moved up a turn: (0, -2) gives -90,
// hence 270. A point a hair below the +x axis therefore reads as almost 360, not 0.
double angleOf(const CBRepPoint& p) {
    const double a = std::atan2(p.Y(), p.X()) * 180 / M_PI;
    return a < 0 ? a + 360 : a;
}

// The default radius 2 is that of the arcs trimmed below, so these points lie on them.
CBRepPoint atAngle(double degrees, double r = 2) {
    const double a = degrees * M_PI / 180;
    return CBRepPoint(r * std::cos(a), r * std::sin(a), 0);
}

// Every point of the piece lies on the circle, within the angles [from, to] (through 0 when
// from > to), and the piece runs from `from` to `to`.
void expectArcPiece(const CBRepNURBSCurve& piece, double from, double to) {
    // A fatal assertion in a helper leaves the helper alone, not the calling test; it keeps the
    // evaluations below from running on an invalid piece.
    ASSERT_TRUE(piece.IsValid());
    // The trimming has gone into the piece's own controls and knots, so it must carry no trim of
    // its own and its end controls must be the trim points themselves.
    EXPECT_FALSE(piece.IsStartTrimmed() || piece.IsEndTrimmed());
    EXPECT_NEAR((piece.FirstControlPoint() - atAngle(from)).Length(), 0, 1e-4);
    EXPECT_NEAR((piece.LastControlPoint() - atAngle(to)).Length(), 0, 1e-4);
    const float a = piece.FirstKnot(), b = piece.LastKnot();
    // 51 samples, both ends included. The radius check would catch a piece whose weights or inner
    // controls were wrong even though its ends are right.
    for (int i = 0; i <= 50; ++i) {
        const CBRepPoint p = piece.PointAt(a + (b - a) * i / 50.0f);
        EXPECT_NEAR(p.Length(), 2, 1e-5);
        const double angle = angleOf(p);
        // A piece across the seam covers two ranges of angle, so either bound is enough. For 300
        // to 60, an angle of 310 passes the first and 30 the second, while 180 fails both.
        const bool inside = from < to ? angle > from - 0.01 && angle < to + 0.01
                                      : angle > from - 0.01 || angle < to + 0.01 || angle > 359.99;
        EXPECT_TRUE(inside) << angle;
    }
}

TEST(TrimmedPiece, OpenArcBetweenItsTrimPoints) {
    CBRepNURBSCurve arc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 2, 0, 180, -1);
    // Trims are given as points in space, not parameters; the curve has to find where on its 0 to
    // 180 degrees they fall.
    arc.SetStartPoint(atAngle(45));
    arc.SetEndPoint(atAngle(135));
    expectArcPiece(arc.TrimmedPiece(), 45, 135);
}

TEST(TrimmedPiece, ClosedCircleAcrossItsSeam) {
    CBRepNURBSCurve circle(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 2, 0, 360, -1);
    // The start comes later on the circle than the end, so the piece runs from 300 through the
    // seam at 0 to 60, 120 degrees in all, and has to join the circle's last part to its first.
    circle.SetStartPoint(atAngle(300));
    circle.SetEndPoint(atAngle(60));
    expectArcPiece(circle.TrimmedPiece(), 300, 60);
}

TEST(TrimmedPiece, EdgeWritesTheTrimmedGeometry) {
    CBRepNURBSCurve arc(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 2, 0, 180, -1);
    arc.SetStartPoint(atAngle(30));
    arc.SetEndPoint(atAngle(80));
    std::ostringstream out;
    std::vector<int> items;
    // The number pattern takes reals such as 0. but no exponent; a coordinate written with one
    // would go unmatched and show up in the count of points.
    arc.ExportSTEP(out, identity(), 100, items, nullptr, 1, 2, 3, 4);
    // Every inner control point that is written lies within the trimmed sector, outside the circle.
    const std::regex point(R"(CARTESIAN_POINT\('',\(([-0-9.]+),([-0-9.]+),([-0-9.]+)\)\))");
    // The regex iterators point into this string, so it needs a name that outlives the loop;
    // iterating over out.str() directly would leave them dangling.
    const std::string text = out.str();
    int points = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), point); it != std::sregex_iterator();
         ++it, ++points) {
        const CBRepPoint p(std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]));
        // For a single rational quadratic arc the middle control is where the end tangents meet:
        // halfway at 55 degrees, 2 / cos 25 = 2.21 from the centre. A control of the untrimmed
        // half circle could fall outside 30 to 80.
        EXPECT_GT(angleOf(p), 30);
        EXPECT_LT(angleOf(p), 80);
    }
    EXPECT_EQ(points, 1);  // one segment: three controls, the ends are the given point ids
}

TEST(CurveValidation, RefusesListsThatDoNotFit) {
    const std::vector<CBRepPoint> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // The lists fit when the knots number controls + degree + 1, here 3 + 2 + 1 = 6 for degree 2,
    // and there is one weight per control. The degree 3 row has its 7 knots, so it is the degree
    // itself that rules it out.
    const struct {
        int degree;
        std::vector<double> knots;
        std::vector<double> weights;
        bool valid;
    } cases[] = {
        {2, {0, 0, 0, 1, 1, 1}, {1, 1, 1}, true},
        {2, {0, 0, 0, 1, 1}, {1, 1, 1}, false},        // a knot short
        {2, {0, 0, 0, 1, 1, 1}, {1, 1}, false},        // a weight short
        {2, {0, 0, 0, 1, 1, 1}, {1, -1, 1}, false},    // negative weight
        {3, {0, 0, 0, 0, 1, 1, 1}, {1, 1, 1}, false},  // degree too high for three controls
        {1, {0, 0, 0.7, 0.5}, {1, 1, 1}, false},       // decreasing knots
        {0, {0, 1, 2}, {1, 1, 1}, false},              // degree 0
        {2, {0, 0, 0, 0, 0, 0}, {1, 1, 1}, false},     // empty range
    };
    for (const auto& c : cases) {
        const CBRepNURBSCurve curve(c.degree, points, c.knots, c.weights, 7);
        EXPECT_EQ(curve.IsValid(), c.valid) << c.degree << " " << c.knots.size() << " " << c.weights.size();
        if (!c.valid) {
            // A refused curve keeps none of the data it was given: it has no controls, evaluates
            // to the origin and counts as a point.
            EXPECT_EQ(curve.ControlPointCount(), 0);
            EXPECT_EQ(curve.PointAt(0.5f).Length(), 0);
            float u;
            CBRepPoint foot;
            // What matters is that the call returns on an empty curve; its outputs are not looked
            // at.
            curve.ProjectPoint(CBRepPoint(1, 1, 1), u, foot);
            EXPECT_TRUE(curve.IsPoint());
        }
    }
}

TEST(SurfaceSTEP, KnotsAsMultiplicities) {
    std::vector<CBRepPoint> points;
    // v runs fastest, so the two controls of one i are neighbours in the list and come out as the
    // pairs (#1,#2), (#3,#4) checked below.
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 2; ++j) points.emplace_back(i, j, 0);
    const CBRepNURBSSurface s(2, 1, points, {0, 0, 0, 0.5, 0.5, 1, 1, 1}, {0, 0, 1, 1}, std::vector<double>(10, 1.0),
                              false, false);
    std::ostringstream out;
    std::vector<int> items, styled;
    int surfaceId = 0;
    // Ten controls take ids 1 to 10 and the surface 11. With no face asked for, the return value
    // is the next free id, 12; with a face, as for the sphere below, it is the face's own id, so a
    // caller must add one there.
    EXPECT_EQ(s.ExportSTEPFace(out, identity(), 1, items, false, &surfaceId, nullptr, nullptr, styled), 12);
    EXPECT_EQ(surfaceId, 11);
    // The u knots 0, 0, 0, 0.5, 0.5, 1, 1, 1 become the distinct values 0, 0.5, 1 with
    // multiplicities 3, 2, 3. Both multiplicity lists come before both value lists.
    EXPECT_NE(out.str().find("\r\n(3,2,3),(2,2),(0.,0.5,1.),(0.,1.),.UNSPECIFIED.)\r\n"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("(\r\n(#1,#2),(#3,#4),(#5,#6),(#7,#8),(#9,#10)),.UNSPECIFIED."), std::string::npos);
}

TEST(SurfaceSTEP, SphereFaceCollapsesBothPoleRows) {
    // The half circle starts at the south pole (0, 0, -1), passes (1, 0, 0) and ends at the north
    // pole, so turning it about z shrinks the first and last rows in v to a point each.
    CBRepNURBSCurve meridian(CBRepPoint(0, 0, 0), CBRepPoint(0, 0, -1), CBRepPoint(1, 0, 0), 1, 0, 180, -1);
    const CBRepNURBSSurface sphere(&meridian, CBRepPoint(0, 0, 0), CBRepPoint(0, 0, 1), 360);
    std::ostringstream out;
    std::vector<int> items, styled;
    int surfaceId = 0, faceId = 0;
    const int last = sphere.ExportSTEPFace(out, identity(), 1, items, true, &surfaceId, nullptr, &faceId, styled);
    const std::string text = out.str();
    // Each pole gives one vertex and no edge of its own; the two edges left are the sides where
    // the turn starts and ends.
    EXPECT_EQ(count(text, "VERTEX_POINT"), 2);
    EXPECT_EQ(count(text, "EDGE_CURVE"), 2);
    // U follows the two boundary curves; E2 and E4 both run from V0 to V1.
    const int U = surfaceId + 3;
    const std::string e2 =
        "#" + std::to_string(U + 5) + "=EDGE_CURVE('',#" + std::to_string(U) + ",#" + std::to_string(U + 1);
    const std::string e4 =
        "#" + std::to_string(U + 7) + "=EDGE_CURVE('',#" + std::to_string(U) + ",#" + std::to_string(U + 1);
    EXPECT_NE(text.find(e2), std::string::npos) << text;
    EXPECT_NE(text.find(e4), std::string::npos);
    EXPECT_EQ(faceId, U + 14);
    EXPECT_EQ(last, U + 14);
}

TEST(FaceSTEP, DiscHasOneVertexAndOneClosedEdge) {
    const CBRepNURBSTrimmedSurface disc(CBRepPoint(0, 0, 1), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 2);
    ASSERT_EQ(disc.OuterTrimLoop().size(), 1u);
    EXPECT_TRUE(disc.InnerTrimLoops().empty());
    std::ostringstream out;
    std::vector<int> items, faces, styled;
    int faceId = 0;
    const int last = disc.ExportSTEP(out, identity(), 1, items, faces, nullptr, &faceId, styled);
    const std::string text = out.str();
    EXPECT_EQ(count(text, "VERTEX_POINT"), 1);
    // The match holds iterators into text, which has to stay alive and unchanged while m is read;
    // the temporary regex may go.
    const std::smatch m = [&] {
        std::smatch match;
        std::regex_search(text, match, std::regex(R"(EDGE_CURVE\('',#(\d+),#(\d+),)"));
        return match;
    }();
    // The whole match and two groups make 3. A failed search gives size 0, and the test stops here
    // before reading the groups.
    ASSERT_EQ(m.size(), 3u);
    // A closed edge starts and ends at the same vertex id.
    EXPECT_EQ(m[1].str(), m[2].str());
    EXPECT_EQ(faces, std::vector<int>{faceId});
    EXPECT_EQ(last, faceId);
    EXPECT_NE(text.find("#" + std::to_string(faceId) + "=ADVANCED_FACE('',(#"), std::string::npos);
}

TEST(FaceSTEP, DegeneratePointEdgesAreSkipped) {
    const CBRepNURBSSurface plane(CBRepPoint(0, 0, 0), CBRepPoint(1, 0, 0), CBRepPoint(0, 1, 0), 5);
    SpaceLoop outer;
    const std::vector<CBRepPoint> corners{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    for (std::size_t i = 0; i < corners.size(); ++i) outer.emplace_back(corners[i], corners[(i + 1) % 4], -1);
    // The square is already closed by its four edges, so leaving out this zero-length fifth one
    // opens no gap. Writing it would raise the edge count to 5.
    outer.emplace_back(corners[0], corners[0], -1);  // collapsed to a point
    const CBRepNURBSTrimmedSurface face(plane, outer, {}, 17);
    std::ostringstream out;
    std::vector<int> items, faces, styled;
    int faceId = 0;
    face.ExportSTEP(out, identity(), 1, items, faces, nullptr, &faceId, styled);
    const std::string text = out.str();
    EXPECT_EQ(count(text, "VERTEX_POINT"), 4);
    EXPECT_EQ(count(text, "EDGE_CURVE"), 4);
    EXPECT_EQ(count(text, "CARTESIAN_POINT"), 4 + 8);  // surface controls, then 2 per edge
}

}  // namespace
