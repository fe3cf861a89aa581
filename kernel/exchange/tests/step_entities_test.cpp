// The entity classes of the STEP reader: what each record reads, resolves and builds.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMRISO13584.h"
#include "STEPReadBSpline.h"
#include "STEPReadGeometry.h"
#include "STEPReadParser.h"
#include "STEPReadProduct.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"
#include "meru/fs.h"
#include "step_test_support.h"

namespace step_entities_test {

// Feeds short STEP records, written as text in each test, to the reader and checks the entities
// that come out. A Reader wraps the records as a whole file and parses it while it is being
// constructed, so a test first asks whether the read succeeded and only then fetches entities by
// record number to compare their points, knots, weights or flags. Tests of refused input instead
// look in the error text for the record at fault. Two text builders make complete one-face solids
// for the table of impossible geometry, whose cases go both through this parser and, as files on
// disk, through the import facade.
struct Reader {
    explicit Reader(const std::string& records) : in(StepFile(records)), data(in) {}
    // The number is the one after # in the text. A record the reader dropped comes back as null,
    // which the knot vector test relies on for its #14.
    template <class T>
    T* get(int n) const {
        return data.GetAs<T>(n);
    }
    // Declared before data on purpose of order: members are constructed in the order of
    // declaration, and data reads from this stream in its constructor.
    std::istringstream in;
    CSTEPData data;
};

// The tolerance holds for each coordinate by itself, not for the distance. The default suits
// values taken straight from the text; callers widen it for points computed on circles. A failure
// is reported at these lines, so loops over cases need a SCOPED_TRACE to tell which case it was.
void expectPoint(const CBRepPoint& p, double x, double y, double z, double tol = 1e-9) {
    EXPECT_NEAR(p.X(), x, tol);
    EXPECT_NEAR(p.Y(), y, tol);
    EXPECT_NEAR(p.Z(), z, tol);
}

TEST(STEPEntities, PointsDirectionsAndPlacements) {
    // Record #5 refers to #6, which comes after it, so references have to be resolved once all
    // records are read. The name of #3 holds a comma that must not split its parameters.
    Reader r(
        "#1=CARTESIAN_POINT('',(1.,2.));\n#2=DIRECTION('',(1.,0.));\n#3=DIRECTION('a,b',(0.,0.,2.));\n"
        "#4=AXIS2_PLACEMENT_3D('',#1,$,$);\n#5=AXIS2_PLACEMENT_3D('',#1,#3,#6);\n#6=DIRECTION('',(1.,0.,1.));\n"
        "#7=DIRECTION('',(1.,0.,0.));\n#8=AXIS2_PLACEMENT_3D('',#1,#7,$);\n#9=AXIS2_PLACEMENT_3D('',#1,#3,#3);\n");
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    // The record gives two coordinates; the third reads as 0.
    expectPoint(r.get<CSTEPCartesianPoint>(1)->Point(), 1, 2, 0);
    expectPoint(r.get<CSTEPDirection>(2)->Ratios(), 1, 0, 0);
    // The ratios stay as written, with length 2. Scaling to unit length is left to whoever uses
    // the direction, as Frame does below.
    expectPoint(r.get<CSTEPDirection>(3)->Ratios(), 0, 0, 2);
    struct Case {
        int placement;
        double x[3], y[3], z[3];
    };
    const double h = std::sqrt(0.5);
    (void)h;
    // For #5 the axis (0, 0, 2) becomes z = (0, 0, 1); taking its share out of the reference (1,
    // 0, 1) leaves x = (1, 0, 0). For #8 the usual default x lies along the axis, so x becomes (0,
    // 1, 0) and y = z cross x = (0, 0, 1). For #9 nothing is left after the projection, so x and y
    // are zero vectors. The read still succeeds there, as no solid stands on the placement; under
    // the surface of a face the same pair is refused, as the geometry table further down shows.
    const Case cases[] = {
        {4, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // omitted axis and reference direction
        {5, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  // reference direction projected onto the plane
        {8, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},  // omitted reference direction along the axis
        {9, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}},  // reference direction parallel to the axis
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        const auto* p = r.get<CSTEPAxis2Placement3D>(c.placement);
        ASSERT_NE(p, nullptr);
        CBRepPoint x, y, z;
        p->Frame(x, y, z);
        expectPoint(x, c.x[0], c.x[1], c.x[2]);
        expectPoint(y, c.y[0], c.y[1], c.y[2]);
        expectPoint(z, c.z[0], c.z[1], c.z[2]);
    }
}

TEST(STEPEntities, LinesAndCircles) {
    Reader r(
        "#1=CARTESIAN_POINT('',(1.,1.,1.));\n#2=DIRECTION('',(0.,0.,2.));\n#3=VECTOR('',#2,10.);\n"
        "#4=LINE('',#1,#3);\n#5=DIRECTION('',(0.,0.,1.));\n#6=DIRECTION('',(1.,0.,0.));\n"
        "#7=AXIS2_PLACEMENT_3D('',#1,#5,#6);\n#8=CIRCLE('',#7,5.);\n#9=DIRECTION('',(1.,0.,1.));\n"
        "#10=AXIS2_PLACEMENT_3D('',#1,#5,#9);\n#11=CIRCLE('',#10,5.);\n#12=AXIS2_PLACEMENT_3D('',#1,#5,#5);\n"
        "#13=CIRCLE('',#12,5.);\n");
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    const CBRepNURBSCurve line = r.get<CSTEPLine>(4)->BuildCurve();
    expectPoint(line.StartPoint(), 1, 1, 1);
    // The direction's own length counts: (0, 0, 2) times the magnitude 10 is 20, added to the
    // start at z = 1. With a normalised direction the end would be at z = 11.
    expectPoint(line.EndPoint(), 1, 1, 21);
    // The curve carries the record number of the entity it was built from.
    EXPECT_EQ(line.EdgeNumber(), 4);
    // The reference direction of #11 is (1, 0, 1), which projects to (1, 0, 0), the direction #8
    // has. Both circles therefore begin at the centre (1, 1, 1) plus 5 along x, which is (6, 1,
    // 1).
    for (int circle : {8, 11}) {
        const CBRepNURBSCurve c = r.get<CSTEPCircle>(circle)->BuildCurve();
        expectPoint(c.PointAt(c.FirstKnot()), 6, 1, 1, 1e-5);
        // A quarter of the knot range need not be compared with an exact position: being on the
        // circle means being 5 from the centre.
        const CBRepPoint quarter = c.PointAt(c.FirstKnot() + (c.LastKnot() - c.FirstKnot()) / 4);
        EXPECT_NEAR((quarter - CBRepPoint(1, 1, 1)).Length(), 5.0, 1e-4);
    }
    // Axis and reference direction of #12 are the same record, so its x and y are zero and the
    // start of the circle falls on its centre. BuildCurve has to cope with such a frame without
    // producing a point that is no number.
    const CBRepNURBSCurve degenerate = r.get<CSTEPCircle>(13)->BuildCurve();
    expectPoint(degenerate.PointAt(degenerate.FirstKnot()), 1, 1, 1, 1e-6);
}

TEST(STEPEntities, BSplineKnotVectors) {
    const std::string points =
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=CARTESIAN_POINT('',(1.,1.,0.));#3=CARTESIAN_POINT('',(2.,0.,0.));"
        "#4=CARTESIAN_POINT('',(3.,1.,0.));#5=CARTESIAN_POINT('',(4.,0.,0.));\n";
    Reader r(points +
             "#10=B_SPLINE_CURVE_WITH_KNOTS('',2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.,(3,3),(0.,1.),.UNSPECIFIED.);\n"
             "#11=QUASI_UNIFORM_CURVE('',2,(#1,#2,#3,#4,#5),.UNSPECIFIED.,.F.,.F.);\n"
             "#12=QUASI_UNIFORM_CURVE('',2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.);\n"
             "#13=(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),"
             "(0.,1.),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((1.,0.5,1.))"
             "REPRESENTATION_ITEM(''));\n"
             "#14=(B_SPLINE_CURVE(2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),"
             ".UNSPECIFIED.));\n");
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    using V = std::vector<double>;
    // Each knot is repeated by its multiplicity: (3,3) over (0,1) gives six values, which is 3
    // points + degree 2 + 1.
    EXPECT_EQ(r.get<CSTEPBSplineCurve>(10)->KnotVector(), (V{0, 0, 0, 1, 1, 1}));
    // This record type writes no knots, so they are derived. Five points of degree 2 need 5 + 2 +
    // 1 = 8 knots; three zeros and three ones clamp the ends, and the two left over divide the
    // range evenly at 1/3 and 2/3, at indices 3 and 4.
    const V quasi = r.get<CSTEPBSplineCurve>(11)->KnotVector();
    ASSERT_EQ(quasi.size(), 8u);
    EXPECT_DOUBLE_EQ(quasi[3], 1.0 / 3);
    EXPECT_DOUBLE_EQ(quasi[4], 2.0 / 3);
    // Three points of degree 2 need six knots, all taken by the clamped ends, so there is no inner
    // knot.
    EXPECT_EQ(r.get<CSTEPBSplineCurve>(12)->KnotVector(), (V{0, 0, 0, 1, 1, 1}));
    const CBRepNURBSCurve plain = r.get<CSTEPBSplineCurve>(10)->BuildCurve();
    // A curve without weights in its record is built with weight 1 at each control.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(plain.Weight(i), 1.0f);
    const CBRepNURBSCurve rational = r.get<CSTEPBSplineCurve>(13)->BuildCurve();
    EXPECT_FLOAT_EQ(rational.Weight(1), 0.5f);
    // Dropping the record is no error: the read as a whole succeeded above.
    EXPECT_EQ(r.get<CSTEPEntity>(14), nullptr);  // no RATIONAL_B_SPLINE_CURVE part: dropped
}

TEST(STEPEntities, InconsistentBSplineDataFailTheRead) {
    const std::string points =
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=CARTESIAN_POINT('',(1.,1.,0.));#3=CARTESIAN_POINT('',(2.,0.,0.));\n";
    // The multiplicities have to add up to points + degree + 1, so three points of degree 2 need
    // 6, and (3,2) gives only 5. The quasi-uniform record has no multiplicities that could
    // disagree with its degree: two points of degree 1000000000 would ask for 1000000003 knots, so
    // the degree has to be held against the number of points before any knots are made. The last
    // two are surfaces, one with rows of unequal length and one with a single v multiplicity for
    // two v knots.
    const char* records[] = {
        "#9=B_SPLINE_CURVE_WITH_KNOTS('',2,(#1,#2,#3),.U.,.F.,.F.,(3,3),(0.,0.5,1.),.U.);",  // knots vs multiplicities
        "#9=B_SPLINE_CURVE_WITH_KNOTS('',2,(#1,#2,#3),.U.,.F.,.F.,(3,2),(0.,1.),.U.);",      // knot count
        "#9=B_SPLINE_CURVE_WITH_KNOTS('',3,(#1,#2,#3),.U.,.F.,.F.,(4,4),(0.,1.),.U.);",      // too few points
        "#9=B_SPLINE_CURVE_WITH_KNOTS('',2,(#1,#2,#3),.U.,.F.,.F.,(3,3),(1.,0.),.U.);",      // decreasing knots
        "#9=B_SPLINE_CURVE_WITH_KNOTS('',0,(#1,#2,#3),.U.,.F.,.F.,(3),(0.),.U.);",           // degree 0
        "#9=B_SPLINE_CURVE_WITH_KNOTS('',2000000,(#1,#2,#3),.U.,.F.,.F.,(3,3),(0.,1.),.U.);",
        "#9=QUASI_UNIFORM_CURVE('',1000000000,(#1,#2),.U.,.F.,.F.);",
        "#9=(B_SPLINE_CURVE(2,(#1,#2,#3),.U.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.U.)"
        "RATIONAL_B_SPLINE_CURVE((1.,1.)));",  // weight count
        "#9=(B_SPLINE_CURVE(2,(#1,#2,#3),.U.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((3,3),(0.,1.),.U.)"
        "RATIONAL_B_SPLINE_CURVE((1.,-1.,1.)));",  // negative weight
        "#9=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#1,#2),(#3)),.U.,.F.,.F.,.F.,(2),(2),(0.,1.),(0.,1.),.U.);",
        "#9=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#1,#2),(#3,#1)),.U.,.F.,.F.,.F.,(2,2),(2),(0.,1.),(0.,1.),.U.);",
    };
    for (const char* record : records) {
        Reader r(points + record + "\n");
        EXPECT_FALSE(r.data.Succeeded()) << record;
        // The points are #1 to #3, so this number can only come from the message naming the
        // spline.
        EXPECT_NE(r.data.ErrorText().find("#9"), std::string::npos) << r.data.ErrorText();
    }
}

// A point beyond the model space (a B-spline's control point, a placement's origin) fails the
// read, naming the point.
TEST(STEPEntities, PointsBeyondTheModelSpaceFailTheRead) {
    // One coordinate is too large in each case, x, y and z in turn, once with a negative sign. All
    // are finite doubles, so a test for infinity alone would let them through.
    const char* points[] = {"(1.E308,0.,0.)", "(0.,-1.E16,0.)", "(0.,0.,9.99E307)"};
    for (const char* p : points) {
        const std::string text =
            "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=CARTESIAN_POINT('',(1.,0.,0.));"
            "#3=CARTESIAN_POINT('',(0.,1.,0.));#4=CARTESIAN_POINT(''," +
            std::string(p) +
            ");\n#9=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#1,#2),(#3,#4)),.U.,.F.,.F.,.F.,(2,2),"
            "(2,2),(0.,1.),(0.,1.),.U.);\n";
        Reader r(text);
        EXPECT_FALSE(r.data.Succeeded()) << p;
        // The error has to name the point #4 itself, not the surface #9 that uses it.
        EXPECT_NE(r.data.ErrorText().find("#4 CARTESIAN_POINT"), std::string::npos) << r.data.ErrorText();
    }
    // The limit lies above 1E15, which is accepted with either sign, and below 1E16, which is
    // refused above.
    Reader edge("#4=CARTESIAN_POINT('',(1.E15,-1.E15,0.));\n");
    EXPECT_TRUE(edge.data.Succeeded()) << edge.data.ErrorText();
}

// One face bounded by one closed circle edge, in a shell and a solid: on the surface #5 (placed by
// #4 with the reference direction `ref`), the circle #12 at height z of radius r (placed by #11
// with the reference direction circleRef; its radius as written in `circle` unless empty).
struct RevolvedFace {
    // The record's text after "#5=", without the semicolon; it takes #4 as its placement. The
    // cases fill this struct by position, so the order of the fields must stay as it is.
    std::string surface;
    // The two have to put the circle on the surface. On a cone of radius 7 and semi-angle 45
    // degrees, z = 5 calls for r = 7 + 5 * tan 45 = 12.
    double z = 0, r = 7;
    // The text in circle replaces only the radius of #12. The vertex stays at (r, 0, z), so a bad
    // radius is the one thing wrong in the file.
    std::string circle = "", ref = "1.,0.,0.", circleRef = "1.,0.,0.";
    // Record numbers up to #21 are taken by the builder; the cases here use #60.
    std::string more = "";  // further records
};

// The edge #15 has the vertex #14 at both ends, so it runs once round the circle and closes the
// loop by itself.
std::string revolvedFace(const RevolvedFace& f) {
    std::ostringstream out;
    // A STEP real needs its decimal point; without showpoint the stream would write 5 instead of
    // 5.00000.
    out << std::showpoint << "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(" << f.ref
        << "));#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=" << f.surface << ";\n#9=DIRECTION('',(" << f.circleRef
        << "));#10=CARTESIAN_POINT('',(0.,0.," << f.z << "));#11=AXIS2_PLACEMENT_3D('',#10,#2,#9);#12=CIRCLE('',#11,"
        << (f.circle.empty() ? std::to_string(f.r) : f.circle) << ");#13=CARTESIAN_POINT('',(" << f.r << ",0.," << f.z
        << "));\n#14=VERTEX_POINT('',#13);#15=EDGE_CURVE('',#14,#14,#12,.T.);#16=ORIENTED_EDGE('',*,*,#15,.T.);"
        << "#17=EDGE_LOOP('',(#16));#18=FACE_OUTER_BOUND('',#17,.T.);#19=ADVANCED_FACE('',(#18),#5,.T.);\n"
        << "#20=CLOSED_SHELL('',(#19));#21=MANIFOLD_SOLID_BREP('',#20);\n"
        << f.more;
    return out.str();
}

// A face on the plane z = 0 bounded by one closed rational B-spline circle of radius 5 (nine
// controls from (5, 0, 0)), whose corner weights and knots are given.
std::string splineFace(const std::string& cornerWeight, const std::string& knots, const std::string& more = "") {
    // Even entries lie on the circle, odd ones at the corners of the square around it, and the
    // last repeats the first to close the curve.
    const char* controls[9] = {"5.,0.", "5.,5.", "0.,5.", "-5.,5.", "-5.,0.", "-5.,-5.", "0.,-5.", "5.,-5.", "5.,0."};
    std::string r =
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
        "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=PLANE('',#4);\n";
    for (int i = 0; i < 9; ++i) r += "#" + std::to_string(30 + i) + "=CARTESIAN_POINT('',(" + controls[i] + ",0.));";
    // The multiplicities add up to 12 = 9 points + degree 2 + 1, so the caller has to pass exactly
    // five knots.
    r += "\n#19=(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#30,#31,#32,#33,#34,#35,#36,#37,#38),.CIRCULAR_ARC.,.T.,.F.)"
         "B_SPLINE_CURVE_WITH_KNOTS((3,2,2,2,3),(" +
         knots + "),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((";
    // Corners have odd indices. With the weight cos 45 = 0.7071 there, each run of three controls
    // is an exact quarter circle.
    for (int i = 0; i < 9; ++i) r += std::string(i ? "," : "") + (i % 2 ? cornerWeight : "1.");
    r += "))REPRESENTATION_ITEM(''));\n#40=VERTEX_POINT('',#30);#41=EDGE_CURVE('',#40,#40,#19,.T.);"
         "#42=ORIENTED_EDGE('',*,*,#41,.T.);#43=EDGE_LOOP('',(#42));#44=FACE_OUTER_BOUND('',#43,.T.);"
         "#45=ADVANCED_FACE('',(#44),#5,.T.);#46=CLOSED_SHELL('',(#45));#47=MANIFOLD_SOLID_BREP('',#46);\n";
    // Records added here may refer to those above, as the rational surface does with #1 and #30;
    // numbers from #50 on are free.
    return r + more;
}

// Geometry no model holds is refused, the file with it, naming the record and the value: values
// beyond the model space or beyond single precision, shapes without extent, frames without axes.
// Such files imported before, their faces of no area or of an area that was no number. The same
// faces with sound values import, each face built.
TEST(STEPEntities, GeometryNoModelHoldsFailsTheImport) {
    // Cases swap in other knots too. Single-precision numbers near 1E8 lie 8 apart, so 100000001
    // to 100000004 all round to 100000000 and the range between the knots vanishes, although the
    // doubles differ. Knots of tens of millions with gaps of 1E7 keep their range and are
    // accepted.
    const std::string kWeight = "0.7071067811865476", kKnots = "0.,0.25,0.5,0.75,1.";
    const std::string kEighth = "0.7853981633974483";  // of a turn, in radians
    // The text stops before the last of the four weights. Each case adds that weight and the
    // closing brackets, so the sound surface and the refused one differ in this value alone.
    const std::string rationalSurface =
        "#50=CARTESIAN_POINT('',(0.,1.,0.));#51=CARTESIAN_POINT('',(1.,1.,0.));#52=(BOUNDED_SURFACE()"
        "B_SPLINE_SURFACE(1,1,((#1,#30),(#50,#51)),.UNSPECIFIED.,.F.,.F.,.F.)B_SPLINE_SURFACE_WITH_KNOTS((2,2),(2,2),"
        "(0.,1.),(0.,1.),.UNSPECIFIED.)GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_SURFACE(((1.,1.),(1.,";
    struct Case {
        std::string records;
        // A part of the message is enough, since it is searched for as a substring. It holds the
        // record number, its type and mostly the value as printed: 1.E-320 is so small that a
        // double keeps few of its digits, and it prints as 9.99989e-321.
        const char* refusal;  // what the error names; null for a sound file
    };
    // The sound files come first, so that a refusal below is due to the one value changed. A cone
    // from its apex (radius 0) at 45 degrees has radius 7 at z = 7, and a cone of semi-angle 0 is
    // accepted as long as its radius is not 0. A semi-angle of 1.6 is past the quarter turn of
    // about 1.5708. A reference direction of (1E308, 1E308, 0) is finite, but the square of its
    // length overflows a double, so it gives no unit vector.
    const Case cases[] = {
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5}), nullptr},
        {revolvedFace({"CONICAL_SURFACE('',#4,7.," + kEighth + ")", 5, 12}), nullptr},
        {revolvedFace({"CONICAL_SURFACE('',#4,0.," + kEighth + ")", 7, 7}), nullptr},  // from the apex
        {revolvedFace({"CONICAL_SURFACE('',#4,7.,0.)", 5}), nullptr},
        {revolvedFace({"SPHERICAL_SURFACE('',#4,7.)"}), nullptr},
        {revolvedFace({"TOROIDAL_SURFACE('',#4,7.,2.)", 2}), nullptr},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "", "1.,0.,1."}), nullptr},  // ref not perpendicular
        {splineFace(kWeight, kKnots), nullptr},
        {splineFace(kWeight, "-3.E7,-2.E7,-1.E7,0.,1.E7"), nullptr},
        {splineFace(kWeight, kKnots, rationalSurface + "2.)))REPRESENTATION_ITEM('')SURFACE());\n"), nullptr},

        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,0.)", 5}), "#5 CYLINDRICAL_SURFACE: radius 0 is not positive"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,1.E308)", 5}), "#5 CYLINDRICAL_SURFACE: radius 1e+308 beyond"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,1.E-320)", 5}),
         "#5 CYLINDRICAL_SURFACE: radius 9.99989e-321 below the kernel's point tolerance 1e-05"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "1.E-320"}),
         "#12 CIRCLE: radius 9.99989e-321 below the kernel's point tolerance"},
        {revolvedFace({"SPHERICAL_SURFACE('',#4,0.000001)"}),
         "#5 SPHERICAL_SURFACE: radius 1e-06 below the kernel's point tolerance"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.2-0.)", 5}), "#5 CYLINDRICAL_SURFACE: '7.2-0.' is no real number"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "1.E308"}), "#12 CIRCLE: radius 1e+308 beyond"},
        {revolvedFace({"SPHERICAL_SURFACE('',#4,-7.)"}), "#5 SPHERICAL_SURFACE: radius -7 is not positive"},
        {revolvedFace({"TOROIDAL_SURFACE('',#4,5.,6.)", 2}),
         "#5 TOROIDAL_SURFACE: minor radius 6 exceeds the major radius 5"},
        {revolvedFace({"TOROIDAL_SURFACE('',#4,7.,0.)", 2}), "#5 TOROIDAL_SURFACE: minor radius 0 is not positive"},
        {revolvedFace({"CONICAL_SURFACE('',#4,7.,1.6)"}), "#5 CONICAL_SURFACE: semi-angle 1.6 with radius 7"},
        {revolvedFace({"CONICAL_SURFACE('',#4,0.,0.)"}), "#5 CONICAL_SURFACE: semi-angle 0 with radius 0"},
        {revolvedFace({"CONICAL_SURFACE('',#4,-1.,0.5)"}), "#5 CONICAL_SURFACE: radius -1 is negative"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "", "0.,0.,1."}),
         "#4 AXIS2_PLACEMENT_3D: axis (0, 0, 1) and reference direction (0, 0, 1) span no frame"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "", "0.,0.,0."}),
         "#4 AXIS2_PLACEMENT_3D: axis (0, 0, 1) and reference direction (0, 0, 0) span no frame"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "", "1.E308,1.E308,0."}),
         "#4 AXIS2_PLACEMENT_3D: axis (0, 0, 1) and reference direction (1e+308, 1e+308, 0) span no frame"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "", "1.,0.,0.", "0.,0.,-2."}),
         "#11 AXIS2_PLACEMENT_3D: axis (0, 0, 1) and reference direction (0, 0, -2) span no frame"},
        {revolvedFace({"CYLINDRICAL_SURFACE('',#4,7.)", 5, 7, "", "1.,0.,0.", "1.,0.,0.", "#60=ELLIPSE('',#4,0.,3.);"}),
         "#60 ELLIPSE: semi-axis 0 is not positive"},
        {splineFace("1.E308", kKnots),
         "#19 RATIONAL_B_SPLINE_CURVE: weight 1e+308 outside the weights the kernel holds"},
        {splineFace("1.E-320", kKnots),
         "#19 RATIONAL_B_SPLINE_CURVE: weight 9.99989e-321 outside the weights the kernel holds"},
        {splineFace(kWeight, "0.,0.25,0.5,0.75,1.E308"),
         "#19 RATIONAL_B_SPLINE_CURVE: knot 1e+308 beyond single precision"},
        {splineFace(kWeight, "1.E308,1.E308,1.E308,1.E308,1.E308"),
         "#19 RATIONAL_B_SPLINE_CURVE: knot 1e+308 beyond single precision"},
        {splineFace(kWeight, "5.,5.,5.,5.,5."),
         "#19 RATIONAL_B_SPLINE_CURVE: knots from 5 to 5 span no parameter range"},
        {splineFace(kWeight, "1.E8,1.00000001E8,1.00000002E8,1.00000003E8,1.00000004E8"),
         "#19 RATIONAL_B_SPLINE_CURVE: knots from 1e+08 to 1e+08 span no parameter range"},
        {splineFace(kWeight, kKnots, rationalSurface + "1.E308)))REPRESENTATION_ITEM('')SURFACE());\n"),
         "#52 RATIONAL_B_SPLINE_SURFACE: weight 1e+308 outside"},
    };
    auto folder = meru::fs::RunFolder::create("step geometry");
    ASSERT_TRUE(folder);
    for (const Case& c : cases) {
        // A refused case is named by its expected message, a sound one by its records.
        SCOPED_TRACE(c.refusal ? c.refusal : c.records);
        Reader r(c.records);
        if (c.refusal) {
            EXPECT_FALSE(r.data.Succeeded());
            EXPECT_NE(r.data.ErrorText().find(c.refusal), std::string::npos) << r.data.ErrorText();
        } else {
            ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
            // Must stop the test when it fails, because the next check indexes the first delivery.
            ASSERT_EQ(r.data.Deliveries().size(), 1u);
            EXPECT_EQ(r.data.Deliveries()[0].shell->Surfaces().size(), 1u);  // the face was built
        }
        // The facade refuses the file and leaves the model as it was.
        const auto file = *folder / "face.stp";
        // The facade takes a path, not a stream, so the same records go to disk; each case
        // overwrites the file of the one before.
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(c.records)));
        // A new engine for each case keeps the count of parts below independent of earlier
        // imports.
        CMRISO13584 engine;
        EXPECT_EQ(engine.ImportSTEP(file.c_str()), c.refusal == nullptr);
        // The engine has one part before the import. A sound file adds one, and a refused file
        // must add none, not even a partly built one.
        EXPECT_EQ(engine.m_parts.size(), c.refusal ? 1u : 2u);
    }
}

TEST(STEPEntities, SurfacesCarryClosureOnlyWhenRational) {
    std::string records;
    // Numbers the corners of the unit square: #1 (0, 0), #2 (1, 0), #3 (0, 1), #4 (1, 1).
    for (int i = 0; i < 4; ++i)
        records += "#" + std::to_string(i + 1) + "=CARTESIAN_POINT('',(" + std::to_string(i % 2) + ".," +
                   std::to_string(i / 2) + ".,0.));";
    records +=
        "\n#10=B_SPLINE_SURFACE_WITH_KNOTS('',1,1,((#1,#2),(#3,#4)),.UNSPECIFIED.,.T.,.T.,.F.,(2,2),(2,2),(0.,1.),(0.,"
        "1.),"
        ".UNSPECIFIED.);\n#11=(BOUNDED_SURFACE()B_SPLINE_SURFACE(1,1,((#1,#2),(#3,#4)),.UNSPECIFIED.,.T.,.F.,.F.)"
        "B_SPLINE_SURFACE_WITH_KNOTS((2,2),(2,2),(0.,1.),(0.,1.),.UNSPECIFIED.)GEOMETRIC_REPRESENTATION_ITEM()"
        "RATIONAL_B_SPLINE_SURFACE(((1.,2.),(1.,1.)))REPRESENTATION_ITEM('')SURFACE());\n";
    Reader r(records);
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    // The record #10 sets both closure flags, yet the surface built from it reports neither.
    const CBRepNURBSSurface plain = r.get<CSTEPBSplineSurface>(10)->BuildSurface();
    EXPECT_FALSE(plain.IsClosedU());
    EXPECT_FALSE(plain.IsClosedV());
    // The square is open on all sides, so a closed U can only come from the flag in the record,
    // .T. for U and .F. for V.
    const CBRepNURBSSurface rational = r.get<CSTEPBSplineSurface>(11)->BuildSurface();
    EXPECT_TRUE(rational.IsClosedU());
    EXPECT_FALSE(rational.IsClosedV());
    EXPECT_FLOAT_EQ(rational.Weight(0, 1), 2.0f);  // control (u 0, v 1): second of the first row
}

TEST(STEPEntities, OrientedEdgesTrimAndReverse) {
    Reader r(
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=CARTESIAN_POINT('',(10.,0.,0.));#3=VERTEX_POINT('',#1);"
        "#4=VERTEX_POINT('',#2);#5=DIRECTION('',(1.,0.,0.));#6=VECTOR('',#5,1.);#7=LINE('',#1,#6);\n"
        "#10=EDGE_CURVE('',#3,#4,#7,.T.);#11=ORIENTED_EDGE('',*,*,#10,.F.);#12=ORIENTED_EDGE('',#1,*,#10,.T.);"
        "#13=EDGE_CURVE('',#3,#4,#7,.F.);#14=ORIENTED_EDGE('',*,*,#10,.T.,'designator');\n");
    // Record #14 has one parameter more than the others of its type; the read accepts it.
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    // The edge #10 runs from x = 0 to x = 10. The orientation .F. of #11 turns the built curve
    // round, so its ends change places.
    const CBRepNURBSCurve reversed = r.get<CSTEPOrientedEdge>(11)->BuildCurve();
    expectPoint(reversed.StartPoint(), 10, 0, 0);
    expectPoint(reversed.EndPoint(), 0, 0, 0);
    const auto* pointStart = r.get<CSTEPOrientedEdge>(12);
    ASSERT_NE(pointStart, nullptr);  // a cartesian point as vertex: valid, not trimmed there
    // The start given in #12 is the point #1, not a vertex, so no start vertex is kept.
    EXPECT_EQ(pointStart->m_start, nullptr);
    // Here the flag belongs to the edge, not to its use in a loop: with .F. the curve starts at
    // (10, 0, 0), although #13 names the same vertices in the same order as #10.
    expectPoint(r.get<CSTEPEdgeCurve>(13)->BuildCurve().StartPoint(), 10, 0, 0);
}

TEST(STEPEntities, CircleEdgesWholeOrTrimmed) {
    const std::string circle =
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
        "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=CIRCLE('',#4,10.);#6=CARTESIAN_POINT('',(10.,0.,0.));"
        "#7=VERTEX_POINT('',#6);#8=CARTESIAN_POINT('',(0.,10.,0.));#9=VERTEX_POINT('',#8);\n";
    Reader r(circle + "#10=EDGE_CURVE('',#7,#7,#5,.T.);#11=EDGE_CURVE('',#9,#9,#5,.T.);\n");
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    // Both ends of #10 are the vertex at (10, 0, 0), where the circle itself begins. Equal ends
    // have to mean once round and not an empty piece, so the middle of the knot range lies
    // opposite, at (-10, 0, 0).
    const CBRepNURBSCurve whole = r.get<CSTEPEdgeCurve>(10)->BuildCurve().TrimmedPiece();
    EXPECT_NEAR((whole.PointAt((whole.FirstKnot() + whole.LastKnot()) / 2) - CBRepPoint(-10, 0, 0)).Length(), 0, 1e-3);
    // The vertex of #11 lies a quarter turn past the circle's own start. The curve therefore needs
    // a trim at both ends to run from (0, 10, 0) round to the same point, instead of starting at
    // (10, 0, 0).
    const CBRepNURBSCurve at90 = r.get<CSTEPEdgeCurve>(11)->BuildCurve();
    EXPECT_TRUE(at90.IsStartTrimmed());
    EXPECT_TRUE(at90.IsEndTrimmed());
    expectPoint(at90.StartPoint(), 0, 10, 0, 1e-4);
}

TEST(STEPEntities, RelationsAndStyles) {
    Reader r(
        "#1=SHAPE_REPRESENTATION_RELATIONSHIP('','',#7,#9);\n#2=SURFACE_STYLE_USAGE(.BOTH.,#5);\n"
        "#3=SURFACE_STYLE_USAGE(.POSITIVE.,#5);\n#4=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','a','',#5,#6,$);\n"
        "#8=NEXT_ASSEMBLY_USAGE_OCCURRENCE('1','a','',#5,#6);\n#10=DRAUGHTING_PRE_DEFINED_COLOUR('yellow');\n"
        "#11=DRAUGHTING_PRE_DEFINED_COLOUR('mauve');\n#12=COLOUR_RGB('',0.25,0.5,1.);\n");
    // The numbers #5, #6, #7 and #9 belong to no record in this text, and the read succeeds all
    // the same.
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    const auto* rel = r.get<CSTEPShapeReprRel>(1);
    EXPECT_TRUE(rel->RefersTo(7));
    EXPECT_TRUE(rel->RefersTo(9));
    // Record #8 exists, but the relationship does not name it.
    EXPECT_FALSE(rel->RefersTo(8));
    // The side, .BOTH. or .POSITIVE., makes no difference to the style that is read.
    EXPECT_EQ(r.get<CSTEPSurfaceStyleUsage>(2)->m_style, r.get<CSTEPSurfaceStyleUsage>(3)->m_style);
    // The last parameter may be $ or left out altogether; the related number is found in either
    // form.
    EXPECT_EQ(r.get<CSTEPNextAssemblyUsageOcc>(4)->m_related, r.get<CSTEPNextAssemblyUsageOcc>(8)->m_related);
    const auto* yellow = r.get<CSTEPDraughtingPreDefColour>(10);
    // A sum of 2 with blue at 0 stands for full red and full green.
    EXPECT_EQ(yellow->m_red + yellow->m_green + yellow->m_blue, 2.0);
    EXPECT_EQ(yellow->m_blue, 0.0);
    // A colour name the reader does not know is no error either.
    const auto* unknown = r.get<CSTEPDraughtingPreDefColour>(11);
    EXPECT_EQ(unknown->m_red + unknown->m_green + unknown->m_blue, 0.0);  // black
    // An exact comparison works because 0.5 has an exact binary form.
    EXPECT_EQ(r.get<CSTEPColourRGB>(12)->m_green, 0.5);
}

}  // namespace step_entities_test
