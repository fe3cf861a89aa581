// Feature texts of solids: the exchange-text blocks (Pro/ENGINEER and SolidWorks), the CADBAS
// commands and the precision switches per target system.
#include <cmath>
#include <cstring>
#include <sstream>

#include "CMat4x3.h"
#include "CSldInf.h"
#include "CStyleSurface.h"
#include "Circle_Arc.h"
#include "Contur.h"
#include "Line.h"
#include "Primitives.h"
#include "ReferenceEntities.h"
#include "SolidObject.h"
#include "vef_fixture.h"

namespace {

// Descriptions filled directly with a profile; the solids that build them from faces live elsewhere.
struct Extrusion : CSldInfExtrusion {
    Extrusion(std::unique_ptr<Contur> outer, std::vector<std::unique_ptr<Contur>> holes, double length) {
        m_outerContour = std::move(outer);
        for (auto& h : holes) {
            // Each hole gets an empty point list next to its contour, so that both lists keep the
            // same length and index.
            m_innerPoints.emplace_back();
            m_innerContours.push_back(std::move(h));
        }
        m_length = length;
    }
};

struct Revolution : CSldInfRevolution {
    Revolution(std::unique_ptr<Contur> outer, const CVec3& a1, const CVec3& a2, double angle) {
        m_outerContour = std::move(outer);
        m_axisPoint1 = a1;
        m_axisPoint2 = a2;
        m_angle = angle;
    }
};

// A solid of a kind the group walk counts as a body.
struct Body : SolidObject {
    Body() : SolidObject(1, 100) { setType(TYPE_BLOCK); }
};

class FeatureText : public VefTest {
protected:
    // A closed outline of lines through the corners in order, the first line first, moved by dz.
    static std::unique_ptr<Contur> outline(const std::vector<CVec3>& corners, double dz = 0) {
        auto contour = std::make_unique<Contur>(0, 0, 0);
        // Counts down because of the prepending: the last side is added first and the first ends
        // up in front. The test i-- > 0 stops at zero without wrapping the unsigned index, and the
        // modulo joins the last corner to the first.
        for (size_t i = corners.size(); i-- > 0;) {  // each segment goes in front
            const CVec3& a = corners[i];
            const CVec3& b = corners[(i + 1) % corners.size()];
            Line line(a.x, a.y, a.z + dz, b.x, b.y, b.z + dz, 0, 0, 0);
            contour->AddSegment(&line);
        }
        return contour;
    }
    // The default height of 2.5 is half the plate's length of 5.
    std::unique_ptr<Contur> rectangle(double dz = 2.5) {
        return outline({CVec3(0, 0, 0), CVec3(20, 0, 0), CVec3(20, 10, 0), CVec3(0, 10, 0)}, dz);
    }
    // The solid of the example: a 20 x 10 rectangle extruded by 5 along z (its sketch 2.5 above).
    std::unique_ptr<Body> plate(std::vector<std::unique_ptr<Contur>> holes = {}) {
        auto solid = std::make_unique<Body>();
        solid->SetExtrusion(std::make_unique<Extrusion>(rectangle(), std::move(holes), 5));
        return solid;
    }
    static std::string write(BasisPrimitiv& e, int code) {
        std::ostringstream out;
        e._exportCAD(code, out, false, 0);
        return out.str();
    }
    // The counter is a copy, so its final value is lost to the caller and each call numbers
    // afresh, starting at counter + 1.
    static std::string cadBas(BasisPrimitiv& e, int counter = 0) {
        std::ostringstream out;
        CMat4 m;
        m.identity();
        e._exportCadBas(out, counter, m);
        return out.str();
    }
};

// The first corner is repeated before EOC, so four corners give five points.
const std::string kPlateProfile = "P 0 0 2.5\nP 20 0 2.5\nP 20 10 2.5\nP 0 10 2.5\nP 0 0 2.5\nEOC\n";

TEST_F(FeatureText, ExtrusionBlocksPerDialect) {
    engine_->CADSys(1);
    auto solid = plate();
    // Code 1 has two more lines than code 5 after the leading 1: the tool flag, 1 here, and the
    // number passed to the writer, 0 here. Code 4 writes nothing for a solid.
    EXPECT_EQ(write(*solid, 1), "1\n1\n0\nsolid_surface\n0 0 1\n" + kPlateProfile + "0\n0 0 1\n5\n");
    EXPECT_EQ(write(*solid, 5), "1\nsolid_surface\n0 0 1\n" + kPlateProfile + "0\n0 0 1\n5\n");
    EXPECT_EQ(write(*solid, 4), "");
}

TEST_F(FeatureText, CadBasExtrusionOfThePlate) {
    auto solid = plate();
    // BODY, PROFIL, the four LINEs and LINEAR take the numbers 1 to 7 in turn, and END_BODY
    // repeats the body's number instead of taking a new one.
    const std::string expected =
        "BODY(1)\n"
        "PROFIL(2,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,"
        "1.000000,-5.000000)\n"
        "LINE(3,0.000000,0.000000,20.000000,0.000000)\n"
        "LINE(4,20.000000,0.000000,20.000000,10.000000)\n"
        "LINE(5,20.000000,10.000000,0.000000,10.000000)\n"
        "LINE(6,0.000000,10.000000,0.000000,0.000000)\n"
        "LINEAR(7,2,5.000000)\n"
        "END_BODY(1)\n";
    EXPECT_EQ(cadBas(*solid), expected);
    EXPECT_EQ(cadBas(*solid), expected);  // writing snaps the sketch once; the text stays the same
}

TEST_F(FeatureText, HolesInTheExchangeTextButNotInCadBas) {
    std::vector<std::unique_ptr<Contur>> holes;
    // The hole runs clockwise seen from above, against the outline's sense, and is written in that
    // order. The 1 before its points is the number of holes, where the plain plate has 0.
    holes.push_back(outline({CVec3(5, 2, 0), CVec3(5, 8, 0), CVec3(8, 8, 0), CVec3(8, 2, 0)}, 2.5));
    auto solid = plate(std::move(holes));
    EXPECT_EQ(write(*solid, 5), "1\nsolid_surface\n0 0 1\n" + kPlateProfile +
                                    "1\nP 5 2 2.5\nP 5 8 2.5\nP 8 8 2.5\nP 8 2 2.5\nP 5 2 2.5\nEOC\n0 0 1\n5\n");
    const std::string text = cadBas(*solid);
    // Eight lines is the count for the plate without a hole, so the hole added none.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8) << text;
}

TEST_F(FeatureText, ToolFlagsStyleAndProperty) {
    auto solid = plate();
    CStyleSurface style("solid_surface_red");
    CPropSurface thread("M8x1.25");
    solid->SetStyle(&style);
    solid->SetProperty(&thread);
    std::ostringstream out;
    // With the flag true the second line is 0, not 1, and the third is the number 2. The style's
    // name replaces the default solid_surface, and the property is left out until ExportSolidProps
    // is on.
    solid->_exportProE(out, true, 2);
    EXPECT_TRUE(out.str().starts_with("1\n0\n2\nsolid_surface_red\n")) << out.str();
    engine_->ExportSolidProps(true);
    EXPECT_TRUE(write(*solid, 5).starts_with("1\nM8x1.25\nsolid_surface_red\n"));
}

TEST_F(FeatureText, PrecisionPerTargetSystem) {
    struct Case {
        int sys;
        // The precision left on the stream after each call. A new stream starts at 6, so 6 means
        // the writer did not raise it. These values are separate from those of the part frame,
        // where system 0 prints 20 digits.
        std::streamsize afterPoint, afterArc;
    } cases[] = {{11, 10, 3}, {5, 20, 20}, {45, 20, 20}, {48, 20, 20}, {0, 6, 6}, {1, 6, 6}, {12, 6, 6}, {49, 6, 6}};
    Circle_Arc arc(0, 0, 0, 0, 0, 1, 1, 0, 0, 10, 0, 123.456, true, 0, 1, 0);
    for (const auto& c : cases) {
        engine_->CADSys(c.sys);
        // A fresh stream for each case, since the precision set by one call stays on the stream.
        std::ostringstream out;
        CSldInfSketched::WritePoint(out, 1.0 / 3, 0, 0);
        EXPECT_EQ(out.precision(), c.afterPoint) << c.sys;
        CSldInfSketched::WriteArc(out, arc);
        EXPECT_EQ(out.precision(), c.afterArc) << c.sys;
    }
    engine_->CADSys(11);
    std::ostringstream out;
    CSldInfSketched::WriteArc(out, arc);
    // Three significant digits turn 123.456 into 123.
    EXPECT_EQ(out.str().find("123.456"), std::string::npos) << out.str();  // angles with 3 digits
    EXPECT_NE(out.str().find(" 123"), std::string::npos) << out.str();
}

TEST_F(FeatureText, PointLinesSnapTinyValues) {
    std::ostringstream out;
    // A magnitude of 0.00004 becomes a plain 0, also when negative, while 0.00005 is kept. The
    // next line shows the default 6 digits at work: -1234567 is written as -1.23457e+06.
    CSldInfSketched::WritePoint(out, 0.00004, 0.00005, -0.00004);
    CSldInfSketched::WritePoint(out, -1234567, 1e-4, 2.5);
    EXPECT_EQ(out.str(), "P 0 5e-05 0\nP -1.23457e+06 0.0001 2.5\n");
}

TEST_F(FeatureText, ArcLinesFollowTheRunningSense) {
    Circle_Arc ccw(1, 2, 3, 0, 0, 1, 1, 0, 0, 5, 30, 120, true, 0, 1, 0);
    Circle_Arc cw(ccw);
    cw.SetSense(false);
    // The test asks the arcs which of them runs counterclockwise rather than assuming it from the
    // constructor's arguments; it only needs the two to differ.
    ASSERT_NE(ccw.IsCounterClockwise(), cw.IsCounterClockwise());
    const Circle_Arc& counter = ccw.IsCounterClockwise() ? ccw : cw;
    const Circle_Arc& clockwise = ccw.IsCounterClockwise() ? cw : ccw;
    std::ostringstream a, b;
    CSldInfSketched::WriteArc(a, counter);
    CSldInfSketched::WriteArc(b, clockwise);
    EXPECT_TRUE(a.str().ends_with(" 5 30 120\n")) << a.str();
    // A clockwise arc is written with its angles swapped, 120 before 30, so the order of the
    // angles carries the sense.
    EXPECT_TRUE(b.str().ends_with(" 5 120 30\n")) << b.str();
    EXPECT_TRUE(a.str().starts_with("A 1 2 3 ")) << a.str();
}

TEST(PlanarAngle, Table) {
    const double pi = 3.141592653589793;
    struct Case {
        // The angle has no sign and lies between 0 and pi: (1, 0) to (0, -1) gives pi / 2 just as
        // (0, 1) does. For (0, 1) and (-1, -1) the cosine is -1 / sqrt(2), which is 3 pi / 4.
        // Nearly parallel vectors must give 0 and not NaN.
        double a, b, c, d, angle;
    } cases[] = {
        {0, 0, 0, 0, 0},       {0, 0, 1, 0, 0},      {1, 0, 0, 0, 0},  // a zero projection has no angle
        {1, 0, 1, 0, 0},       {1, 0, 0, 1, pi / 2}, {1, 0, -1, 0, pi},        {1, 0, 0, -1, pi / 2},
        {1, 1, 1, -1, pi / 2}, {0, -2, 0, 3, pi},    {-1, 1e-9, -1, -1e-9, 0}, {0, 1, -1, -1, 3 * pi / 4},
    };
    for (const auto& c : cases) {
        const double angle = CSldInfSketched::PlanarAngle(c.a, c.b, c.c, c.d);
        EXPECT_FALSE(std::isnan(angle));
        EXPECT_NEAR(angle, c.angle, 1e-6) << c.a << "," << c.b << " / " << c.c << "," << c.d;
    }
}

TEST_F(FeatureText, RevolutionBlocks) {
    engine_->CADSys(11);
    auto solid = std::make_unique<SolidObject>(1, 7);
    solid->SetRevolution(std::make_unique<Revolution>(
        outline({CVec3(2, 0, 0), CVec3(4, 0, 0), CVec3(4, 0, 3), CVec3(2, 0, 3)}), CVec3(0, 0, 0), CVec3(0, 0, 1), 90));
    // A shift of 10 along x, held in element 12. It moves both axis points in the text, (0, 0, 0)
    // to (10, 0, 0) and (0, 0, 1) to (10, 0, 1).
    const double shifted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1};
    solid->SetPlacement(shifted);
    const std::string text = write(*solid, 5);
    EXPECT_TRUE(text.starts_with("2\nsolid_surface\n")) << text;
    EXPECT_TRUE(text.ends_with("EOC\n0\n10 0 0\n10 0 1\n90\n")) << text;
    int counter = 4;
    std::ostringstream out;
    CMat4 m;
    m.identity();
    solid->_exportCadBas(out, counter, m);
    EXPECT_EQ(counter, 11);  // BODY, PROFIL, four LINEs, CIRCULAR
    EXPECT_TRUE(out.str().starts_with("BODY(5)\nPROFIL(6,")) << out.str();
    EXPECT_NE(out.str().find("\nCIRCULAR(11,2,"), std::string::npos) << out.str();
    EXPECT_TRUE(out.str().ends_with(",90.000000)\nEND_BODY(5)\n")) << out.str();
}

TEST_F(FeatureText, ExchangeTextOfSolidsWithCaddyUnions) {
    engine_->CADSys(11);
    for (int i = 0; i < 3; ++i) part().m_cad->addEntity(plate());
    const std::string body = "1\nsolid_surface\n0 0 1\n" + kPlateProfile + "0\n0 0 1\n5\n";
    const std::string frame = "CSG\n1\n1 0 0 0\n0 1 0 0\n0 0 1 0\n0 0 0 1\n";
    // Each solid but the last has a line "10" before it, so three solids give two. Switching the
    // automatic union off removes just these lines.
    EXPECT_EQ(exportText(5), crlf(frame + "10\n" + body + "10\n" + body + body + "\n99999\n"));
    engine_->CADDYAutoUNION(false);
    EXPECT_EQ(exportText(5), crlf(frame + body + body + body + "\n99999\n"));
}

// A block made the way the solid operations make it: its own profile and its own feature description.
TEST_F(FeatureText, BlockWritesTheExampleBlock) {
    engine_->CADSys(1);
    // The sizes 20, 10 and 5 must give the same text as the hand-made plate, including the sketch
    // at half height, 2.5.
    Block block(0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 20, 10, 5, 1, 3, 0);
    EXPECT_EQ(write(block, 1), "1\n1\n0\nsolid_surface\n0 0 1\n" + kPlateProfile + "0\n0 0 1\n5\n");
    EXPECT_EQ(cadBas(block).substr(0, 8), "BODY(1)\n");
}

}  // namespace
