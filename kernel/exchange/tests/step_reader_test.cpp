// The STEP reader's passes: data section, resolution, faces, colours, assembly occurrences, and
// the point-merging copy.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "CMRISO13584.h"
#include "STEPReadGeometry.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"
#include "meru/fs.h"
#include "step_test_support.h"

namespace step_reader_test {

// Parses STEP records in its constructor, so that a test only has to look at what data holds
// afterwards. By default the records go through StepFile() first; wrap = false passes the text on
// as it stands, for a test of the file's frame itself.
struct Reader {
    explicit Reader(const std::string& text, bool wrap = true) : in(wrap ? StepFile(text) : text), data(in) {}
    // The stream stays declared before data: members are initialised in the order of their
    // declaration, and data reads from this stream while it is constructed.
    std::istringstream in;
    CSTEPData data;
};

// Compares by the distance between the points, an absolute tolerance in the units of the
// coordinates; a failure prints only p.
void expectNear(const CBRepPoint& p, const CBRepPoint& q, double tol = 1e-6) {
    EXPECT_NEAR((p - q).Length(), 0.0, tol) << p.X() << " " << p.Y() << " " << p.Z();
}

TEST(STEPReader, DataSectionBoundaries) {
    // A header and a record but no data section: the read fails, although the record itself is
    // well formed.
    EXPECT_FALSE(Reader("HEADER;ENDSEC;#1=CARTESIAN_POINT('',(0.,0.,0.));", false).data.Succeeded());

    Reader stop("#1=CARTESIAN_POINT('',(0.,0.,0.));\n#2 DIRECTION('',(1.,0.,0.));\n#3=DIRECTION('',(1.,0.,0.));\n");
    EXPECT_NE(stop.data.GetEntity(1), nullptr);
    EXPECT_EQ(stop.data.GetEntity(3), nullptr);  // reading stopped at the record without "="

    // The point comes first under #1, so it stays, and the direction given later under the same
    // number does not replace it.
    Reader twice("#1=CARTESIAN_POINT('',(1.,0.,0.));\n#1=DIRECTION('',(1.,0.,0.));\n");
    EXPECT_NE(twice.data.GetAs<CSTEPCartesianPoint>(1), nullptr);

    // Records broken inside, in turn: an omitted location, a circle without its radius, a list
    // left open and a complex record left open. Each fails the read as a whole and leaves an error
    // text.
    for (const char* bad : {"#1=AXIS2_PLACEMENT_3D('',$,#2,#3);", "#1=CIRCLE('',#5);", "#1=EDGE_LOOP('',(#1,#2);",
                            "#1=(B_SPLINE_CURVE(2,(#1,#2,#3),.U.,.F.,.F. RATIONAL_B_SPLINE_CURVE((1.,1.,1.)"}) {
        Reader r(std::string(bad) + "\n");
        EXPECT_FALSE(r.data.Succeeded()) << bad;
        EXPECT_FALSE(r.data.ErrorText().empty());
    }
}

// Numbers out of order and spread too wide for the index by number: the table answers, walks in
// number order and keeps the first entity of a number given twice.
TEST(STEPReader, NumbersOutOfOrderAndSpreadWide) {
    // The numbers arrive as 900000, 7, 40 and 7 again, so neither the order in the file nor the
    // highest number says anything about how many entities there are.
    Reader r(
        "#900000=CARTESIAN_POINT('',(3.,0.,0.));\n#7=CARTESIAN_POINT('',(1.,0.,0.));\n"
        "#40=CARTESIAN_POINT('',(2.,0.,0.));\n#7=DIRECTION('',(1.,0.,0.));\n");
    ASSERT_TRUE(r.data.Succeeded());
    std::vector<int> numbers;
    for (const auto& [n, e] : r.data.Entities()) numbers.push_back(n);
    EXPECT_EQ(numbers, (std::vector<int>{7, 40, 900000}));
    // Of the two records numbered 7 the point at x = 1 answers, not the direction.
    const auto* first = r.data.GetAs<CSTEPCartesianPoint>(7);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->Point().X(), 1.0);
    EXPECT_NE(r.data.GetAs<CSTEPCartesianPoint>(900000), nullptr);
    // Numbers without a record give null, both inside the gaps (8 lies between 7 and 40) and
    // beyond the highest one.
    EXPECT_EQ(r.data.GetEntity(8), nullptr);
    EXPECT_EQ(r.data.GetEntity(1000000), nullptr);
}

// Removal runs back along the references. #3 names an oriented edge as its curve and #4 a loop as
// its point, so neither can be taken; without #3 fall #2, then the loop #1 and its bound #5. #6
// names #99, which has no record, and takes the bound #7 with it.
TEST(STEPReader, ResolutionRemovesWhatDependsOnMissingEntities) {
    // A cycle of references of the wrong kinds, and a loop over a missing edge.
    Reader r(
        "#1=EDGE_LOOP('',(#2));\n#2=ORIENTED_EDGE('',*,*,#3,.T.);\n#3=EDGE_CURVE('',#4,#4,#2,.T.);\n"
        "#4=VERTEX_POINT('',#1);\n#5=FACE_BOUND('',#1,.T.);\n#6=EDGE_LOOP('',(#99));\n#7=FACE_BOUND('',#6,.T.);\n");
    // Nothing is left, yet the read succeeds: unusable entities alone do not refuse a file. It
    // takes a shell losing a face to do that, see ShellsThatLoseAFaceRefuseTheFile.
    ASSERT_TRUE(r.data.Succeeded());
    EXPECT_TRUE(r.data.Entities().empty());
    // The seven records given are all listed; the number 99, which has no record, is not counted.
    EXPECT_EQ(r.data.UnusableEntities().size(), 7u);
}

// The total reported counts what is left after resolution. #3 refers to the missing #9 and is
// removed, so of three records two remain, and there is one call for each of them.
TEST(STEPReader, ProgressCoversTheEntitiesLeft) {
    // Static, so that the lambda below can reach it without a capture; it therefore outlives the
    // test and is emptied first, in case the test runs more than once in a process.
    static std::vector<std::array<int, 3>> calls;
    calls.clear();
    CMRISO13584::m_STEPProgressCallback = [](int a, int b, int c) { calls.push_back({a, b, c}); };
    Reader r("#1=CARTESIAN_POINT('',(0.,0.,0.));\n#2=DIRECTION('',(1.,0.,0.));\n#3=VERTEX_POINT('',#9);\n");
    // The callback is a static member shared by all readers: left in place it would go on adding
    // to calls during later tests.
    CMRISO13584::m_STEPProgressCallback = nullptr;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.front(), (std::array<int, 3>{0, 0, 2}));
    // The second number is a position counted from zero, so the last call for two entities says 1
    // of 2, not 2 of 2.
    EXPECT_EQ(calls.back(), (std::array<int, 3>{0, 1, 2}));
}

// Two tetrahedra without any assembly: the first has its numbers from 1 and side 10, the second
// from 500 and side 20, far enough apart that no number is given twice.
TEST(STEPReader, SinglePartDeliversEverySolid) {
    int solid = 0, shell = 0, solid2 = 0, shell2 = 0;
    std::string records = TetraRecords(1, 10, solid, shell) + TetraRecords(500, 20, solid2, shell2);
    Reader r(records);
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    ASSERT_EQ(r.data.Deliveries().size(), 2u);
    for (const STEPDelivery& d : r.data.Deliveries()) EXPECT_EQ(d.shell->Surfaces().size(), 4u);
    // Only the second delivery goes into the box. Its side of 20 tells it from the first, so the
    // check also covers the order of the deliveries, which is that of the records.
    Bound box;
    for (const auto* face : r.data.Deliveries()[1].shell->Surfaces())
        EncloseSampled(*face, r.data.Deliveries()[1].transform, box, 20);
    EXPECT_NEAR(box.MaxX(), 20, 1e-6);
    EXPECT_NEAR(box.MaxZ(), 20, 1e-6);
    EXPECT_NEAR(box.MinY(), 0, 1e-6);

    // The slanted face lies in the plane of its boundary, not in its placement's plane.
    CBRepPoint point, normal;
    // The fourth face joins the corners at 10 on each axis and so lies in x + y + z = 10. Its unit
    // normal has components of size 1/sqrt(3), about 0.577; the absolute value leaves the normal's
    // direction open, and it is normalised first because its length is not what is tested.
    auto* slanted = r.data.Deliveries()[0].shell->Surfaces()[3];
    ASSERT_TRUE(slanted->PlaneParams(point, normal));
    normal.Normalize();
    EXPECT_NEAR(std::fabs(normal.X()), std::sqrt(1.0 / 3), 1e-6);
    EXPECT_NEAR(point.X() + point.Y() + point.Z(), 10.0, 1e-6);
}

// The tetrahedron's records with every bound's orientation false, its loop listed the other way
// round and each edge turned: the same faces, each running round the way it did.
std::string reversedBounds(const std::string& records) {
    // Group 1 keeps the record up to the comma before the sense, group 2 is the letter to turn:
    // "=ORIENTED_EDGE('',*,*,#12,.T.)" becomes the same with ".F.)". The rest of the line is put
    // back from the prefix and suffix of the match.
    static const std::regex sense(R"((=ORIENTED_EDGE\('',\*,\*,#\d+,)\.([TF])\.\))");
    static const std::regex loop(R"(=EDGE_LOOP\('',\(([^)]*)\)\))");
    std::istringstream in(records);
    std::string out;
    // At most one record is changed per line, the first that matches, so the records must stand
    // one to a line.
    for (std::string line; std::getline(in, line); out += line + "\n") {
        std::smatch m;
        if (std::regex_search(line, m, sense)) {
            line = m.prefix().str() + m[1].str() + (m[2] == "T" ? ".F.)" : ".T.)") + m.suffix().str();
        } else if (std::regex_search(line, m, loop)) {
            std::vector<std::string> edges;
            std::istringstream list(m[1].str());
            // Inserting at the front turns the list round: "#35,#36,#37" becomes "#37,#36,#35".
            // Together with the turned senses this is the same loop run backwards, which the false
            // bound then turns forwards again.
            for (std::string e; std::getline(list, e, ',');) edges.insert(edges.begin(), e);
            std::string joined;
            for (const std::string& e : edges) joined += (joined.empty() ? "" : ",") + e;
            line = m.prefix().str() + "=EDGE_LOOP('',(" + joined + "))" + m.suffix().str();
        } else if (const auto at = line.find("=FACE_OUTER_BOUND("); at != std::string::npos) {
            // The last ".T." of the line is the bound's orientation. A bound already false would
            // have none, and replace() would throw on the position not found.
            line.replace(line.rfind(".T."), 3, ".F.");
        }
    }
    return out;
}

// A bound whose orientation is false runs its loop the other way round: its face comes in with
// the edges, the plane and the normal of the same face bounded the way round it runs.
TEST(STEPReader, BoundOrientationFalseTurnsItsLoop) {
    int solid = 0, shell = 0;
    const std::string records = TetraRecords(1, 10, solid, shell);
    const std::string turnedRecords = reversedBounds(records);
    // Makes sure that the rewriting took hold: if the bounds were still true, the comparison below
    // could pass on records that had not been reversed.
    ASSERT_FALSE(std::regex_search(turnedRecords, std::regex(R"(FACE_OUTER_BOUND\('',#\d+,\.T\.\))")));
    Reader plain(records), reversed(turnedRecords);
    ASSERT_TRUE(plain.data.Succeeded() && reversed.data.Succeeded()) << reversed.data.ErrorText();
    const auto& faces = plain.data.Deliveries().at(0).shell->Surfaces();
    const auto& turned = reversed.data.Deliveries().at(0).shell->Surfaces();
    ASSERT_EQ(faces.size(), turned.size());
    for (std::size_t i = 0; i < faces.size(); ++i) {
        SCOPED_TRACE("face " + std::to_string(i));
        // Only the normals n and m are compared; the points p and q may be different points of the
        // same plane.
        CBRepPoint p, n, q, m;
        ASSERT_TRUE(faces[i]->PlaneParams(p, n) && turned[i]->PlaneParams(q, m));
        n.Normalize();
        m.Normalize();
        expectNear(n, m);
        ASSERT_EQ(faces[i]->OuterEdges().size(), turned[i]->OuterEdges().size());
        // The start points are compared one by one in order, so the turned loop must also begin
        // with the same edge: "#37,#36,#35" run backwards starts at #35 again.
        for (std::size_t k = 0; k < faces[i]->OuterEdges().size(); ++k)
            expectNear(faces[i]->OuterEdges()[k].StartPoint(), turned[i]->OuterEdges()[k].StartPoint());
    }
}

// An assembly of one tetrahedron placed twice; the first placement of the second occurrence is
// not the identity.
std::string assemblyRecords() {
    // The solid sits in representation #910, which #912 ties to #911; each occurrence then relates
    // #911 to the assembly's representation #913. The reader has to follow both relationships to
    // get from an occurrence to the solid.
    int solid = 0, shell = 0;
    std::string r = TetraRecords(1, 10, solid, shell);
    r += "#900=CARTESIAN_POINT('',(0.,0.,0.));#901=DIRECTION('',(0.,0.,1.));#902=DIRECTION('',(1.,0.,0.));"
         "#903=AXIS2_PLACEMENT_3D('',#900,#901,#902);\n"
         "#904=CARTESIAN_POINT('',(100.,0.,0.));#905=DIRECTION('',(0.,1.,0.));"
         "#906=AXIS2_PLACEMENT_3D('',#904,#901,#905);\n"
         "#907=CARTESIAN_POINT('',(5.,0.,0.));#908=AXIS2_PLACEMENT_3D('',#907,#901,#902);\n"
         "#910=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#903,#" +
         std::to_string(solid) +
         "),#999);\n"
         "#911=SHAPE_REPRESENTATION('',(#903),#999);\n#912=SHAPE_REPRESENTATION_RELATIONSHIP('','',#911,#910);\n"
         "#913=SHAPE_REPRESENTATION('',(#903,#906),#999);\n";
    // Pattern for one occurrence: %1 to %5 stand for its own entity numbers and %P for the first
    // placement of its transformation. The second placement is #906 for both occurrences.
    const char* occurrence =
        "#%1=(REPRESENTATION_RELATIONSHIP('','',#911,#913)REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(#%2)"
        "SHAPE_REPRESENTATION_RELATIONSHIP());\n#%2=ITEM_DEFINED_TRANSFORMATION('','',#%P,#906);\n"
        "#%3=CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(#%1,#%4);\n#%4=PRODUCT_DEFINITION_SHAPE('','',#%5);\n"
        "#%5=NEXT_ASSEMBLY_USAGE_OCCURRENCE('%5','','',#950,#951,$);\n";
    // The first occurrence gets the numbers 921 to 925, the second 931 to 935, which keeps them
    // apart from each other and from the records above.
    for (int k = 0; k < 2; ++k) {
        std::string o = occurrence;
        const int base = 920 + 10 * k;
        // Each placeholder is replaced until none is found, since the numbers occur both where an
        // entity is defined and where it is referred to. The loop ends because the number put in
        // contains no "%".
        for (int i = 1; i <= 5; ++i)
            for (size_t at; (at = o.find("%" + std::to_string(i))) != std::string::npos;)
                o.replace(at, 2, std::to_string(base + i));
        // #903 is the identity at the origin, #908 is the same frame moved to (5, 0, 0).
        for (size_t at; (at = o.find("%P")) != std::string::npos;) o.replace(at, 2, k ? "908" : "903");
        r += o;
    }
    return r;
}

TEST(STEPReader, AssemblyOccurrencesAreTransformedCopies) {
    Reader r(assemblyRecords());
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    ASSERT_EQ(r.data.Deliveries().size(), 2u);
    // Placement #906 stands at (100, 0, 0) with its x axis along the global y. The point (10, 0,
    // 0) therefore lands at (100, 10, 0), while heights along z stay as they are.
    const CMat4& first = r.data.Deliveries()[0].transform;
    const CMat4& second = r.data.Deliveries()[1].transform;
    // The first placement at the origin: the transformation is the second placement.
    expectNear(first * CBRepPoint(10, 0, 0), CBRepPoint(100, 10, 0));
    expectNear(first * CBRepPoint(0, 0, 10), CBRepPoint(100, 0, 10));
    // Otherwise it maps the first placement onto the second.
    expectNear(second * CBRepPoint(5, 0, 0), CBRepPoint(100, 0, 0));
    // The point lies 5 along x from the first placement at (5, 0, 0), so it lands 5 along y from
    // (100, 0, 0). Leaving out the inverse of the first placement would give (100, 10, 0).
    expectNear(second * CBRepPoint(10, 0, 0), CBRepPoint(100, 5, 0));
    // Both deliveries point to one shell and differ in their transformation only; a change made to
    // the shell through one of them shows in the other.
    EXPECT_EQ(r.data.Deliveries()[0].shell, r.data.Deliveries()[1].shell);
}

// An occurrence placed by a placement without a frame (its reference direction along its axis)
// would be squashed flat: the file is refused, naming the placement.
TEST(STEPReader, AssemblyPlacementWithoutFrameFailsTheRead) {
    // Direction #905 serves placement #906 alone, so the change leaves the solid's geometry sound
    // and only the occurrences lose their frame.
    std::string records = assemblyRecords();
    const std::string ref = "#905=DIRECTION('',(0.,1.,0.))";
    records.replace(records.find(ref), ref.size(), "#905=DIRECTION('',(0.,0.,3.))");
    Reader r(records);
    EXPECT_FALSE(r.data.Succeeded());
    // The message gives the reference direction as the file has it, (0, 0, 3), not brought to unit
    // length.
    EXPECT_NE(r.data.ErrorText().find(
                  "#906 AXIS2_PLACEMENT_3D: axis (0, 0, 1) and reference direction (0, 0, 3) span no frame"),
              std::string::npos)
        << r.data.ErrorText();
    // A refused read hands over no solids, not even the tetrahedron, whose own records are sound.
    EXPECT_TRUE(r.data.TakeSolids().empty());
}

TEST(STEPReader, StyledSolidsGetTheirColour) {
    // The colour is reached from the styled item through the chain #801 to #807. The second
    // assignment, #899, ends at #891, which has no record; its loss must not cost the item the
    // colour of the first one.
    int solid = 0, shell = 0;
    std::string records = TetraRecords(1, 10, solid, shell);
    records += "#800=STYLED_ITEM('',(#801,#899),#" + std::to_string(solid) +
               ");#801=PRESENTATION_STYLE_ASSIGNMENT((#802));#802=SURFACE_STYLE_USAGE(.BOTH.,#803);"
               "#803=SURFACE_SIDE_STYLE('',(#804));#804=SURFACE_STYLE_FILL_AREA(#805);"
               "#805=FILL_AREA_STYLE('',(#806));#806=FILL_AREA_STYLE_COLOUR('',#807);#807=COLOUR_RGB('',1.,0.,0.);\n"
               "#899=PRESENTATION_STYLE_ASSIGNMENT((#890));#890=SURFACE_STYLE_USAGE(.BOTH.,#891);\n";
    Reader r(records);
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    ASSERT_EQ(r.data.Deliveries().size(), 1u);
    const CStyleSurface* style = r.data.Deliveries()[0].shell->m_style;
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(style->m_used);
    // The usage .BOTH. styles the front and the back alike. The colour itself becomes the diffuse
    // part, a quarter of it the ambient and the emission part (0.25 for a red of 1), each with an
    // alpha of 1.
    for (const CStyleSurface::Side* side : {&style->Front(), &style->Back()}) {
        EXPECT_EQ(std::vector<float>(side->diffuse, side->diffuse + 4), (std::vector<float>{1, 0, 0, 1}));
        EXPECT_EQ(std::vector<float>(side->ambient, side->ambient + 4), (std::vector<float>{0.25f, 0, 0, 1}));
        EXPECT_EQ(std::vector<float>(side->emission, side->emission + 4), (std::vector<float>{0.25f, 0, 0, 1}));
    }
    // Two assignments were listed, but only the one that leads to a colour makes a style.
    EXPECT_EQ(r.data.TakeStyles().size(), 1u);
}

// A face bounded by circles on a surface of revolution about z through the origin.
std::string revolutionFace(const std::string& surface, double outerZ, double outerRadius, const std::string& units) {
    // The single bound is a full circle: edge #15 starts and ends at the same vertex #14, at
    // (outerRadius, 0, outerZ). The surface text has to use placement #4, and outerRadius has to
    // be the surface's radius at the height outerZ, or the edge would not lie on the surface.
    std::ostringstream r;
    r << units << "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
      << "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);\n#5=" << surface << ";\n"
      << "#10=CARTESIAN_POINT('',(0.,0.," << outerZ << "));#11=AXIS2_PLACEMENT_3D('',#10,#2,#3);"
      << "#12=CIRCLE('',#11," << outerRadius << ");#13=CARTESIAN_POINT('',(" << outerRadius << ",0.," << outerZ
      << "));#14=VERTEX_POINT('',#13);#15=EDGE_CURVE('',#14,#14,#12,.T.);#16=ORIENTED_EDGE('',*,*,#15,.T.);"
      << "#17=EDGE_LOOP('',(#16));#18=FACE_OUTER_BOUND('',#17,.T.);#19=ADVANCED_FACE('',(#18),#5,.T.);\n";
    return r.str();
}

const CBRepNURBSTrimmedSurface* faceOf(const CSTEPData& data) {
    // #19 is the number of the face in revolutionFace() and in the half spheres' records. The
    // result is null when the face was removed or is of another kind, so callers check it first.
    const auto* face = data.GetAs<CSTEPAdvancedFace>(19);
    return face ? face->TrimmedSurface() : nullptr;
}

TEST(STEPReader, CylinderAndConeFaces) {
    // One bound at z = 50 leaves the other end of the cylinder open, so the extent of its surface
    // is the reader's choice.
    Reader cylinder(revolutionFace("CYLINDRICAL_SURFACE('',#4,7.)", 50, 7, ""));
    const auto* face = faceOf(cylinder.data);
    ASSERT_NE(face, nullptr) << cylinder.data.ErrorText();
    double zMin = 1e9, zMax = -1e9;
    const CBRepNURBSSurface& s = face->Surface();
    for (int i = 0; i < s.UControlCount(); ++i)
        for (int j = 0; j < s.VControlCount(); ++j) {
            zMin = std::min(zMin, s.ControlPoint(i, j).Z());
            zMax = std::max(zMax, s.ControlPoint(i, j).Z());
        }
    // The surface reaches a tenth beyond the bound, 1.1 * 50 = 55, and as far on the other side of
    // the placement's origin.
    EXPECT_NEAR(zMin, -55, 1e-5);
    EXPECT_NEAR(zMax, 55, 1e-5);

    const std::string radian =
        "#90=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
        "#91=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#90))REPRESENTATION_CONTEXT('',''));\n";
    // The degree is defined by its measure, 0.01745329252 of the radian #90, and the context #91
    // names the degree #93 as the unit of plane angles.
    const std::string degree =
        "#90=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));\n"
        "#92=PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.01745329252),#90);\n"
        "#93=(CONVERSION_BASED_UNIT('DEGREE',#92)NAMED_UNIT(#94)PLANE_ANGLE_UNIT());\n"
        "#91=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#93))REPRESENTATION_CONTEXT('',''));\n";
    struct Case {
        const char* name;
        std::string units;
        const char* angle;
    };
    // The same half angle of 45 degrees three times over: 0.785398163 in radians, 45 in degrees,
    // and again 0.785398163 without a unit, which is then taken as radians.
    for (const Case& c :
         {Case{"radians", radian, "0.785398163"}, Case{"degrees", degree, "45."}, Case{"no unit", "", "0.785398163"}}) {
        SCOPED_TRACE(c.name);
        // At 45 degrees the radius grows by 1 per unit of height: 10 at z = 0, hence 15 for the
        // bound at z = 5, and 0 at z = -10, where the apex must be. An angle of 45 taken as
        // radians would put the apex near z = -6.2.
        Reader cone(revolutionFace(std::string("CONICAL_SURFACE('',#4,10.,") + c.angle + ")", 5, 15, c.units));
        const auto* f = faceOf(cone.data);
        ASSERT_NE(f, nullptr) << cone.data.ErrorText();
        ASSERT_TRUE(f->Surface().HasApex());
        const float apex = float(f->Surface().ApexParameter());
        CBRepPoint a, b;
        // The apex parameter may belong to either direction of the surface, so it is tried in both
        // and the nearer point counts. The other parameter, 0.3, is arbitrary, as the whole edge
        // of the surface shrinks to the apex.
        f->Surface().PointAt(a, 0.3f, apex);
        f->Surface().PointAt(b, apex, 0.3f);
        const double miss = std::min((a - CBRepPoint(0, 0, -10)).Length(), (b - CBRepPoint(0, 0, -10)).Length());
        EXPECT_NEAR(miss, 0.0, 1e-3);
    }
}

// A sphere face bounded by one great circle alone: the edge's, the bound's and the face's senses
// decide which half it is. The circle is the equator, or passes through both poles so that the
// half on the side of the seam (+x) lies across it.
TEST(STEPReader, HalfSphereLiesOnTheSideOfItsBound) {
    struct Case {
        const char *edge, *bound, *face;
        bool throughPoles;
        bool positive;  // the half at +z (equator) or +x (through the poles)
    };
    // Each .F. changes the side once, whichever of the three senses it is: one gives the negative
    // half, two (bound and face) the positive half again.
    for (const Case& c : {Case{".T.", ".T.", ".T.", false, true}, Case{".F.", ".T.", ".T.", false, false},
                          Case{".T.", ".F.", ".T.", false, false}, Case{".T.", ".T.", ".F.", false, false},
                          Case{".T.", ".F.", ".F.", false, true}, Case{".T.", ".T.", ".T.", true, true},
                          Case{".F.", ".T.", ".T.", true, false}}) {
        SCOPED_TRACE(std::string(c.edge) + c.bound + c.face + (c.throughPoles ? " through the poles" : ""));
        std::ostringstream r;
        // Placement #7 has its axis along x and its reference direction along y, so its circle
        // runs through both poles and starts at (0, 3, 0); the equator on #4 starts at (3, 0, 0).
        // The vertex has to be chosen along with the circle.
        r << "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
          << "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=SPHERICAL_SURFACE('',#4,3.);#6=DIRECTION('',(0.,1.,0.));"
          << "#7=AXIS2_PLACEMENT_3D('',#1,#3,#6);#12=CIRCLE('',#" << (c.throughPoles ? 7 : 4) << ",3.);"
          << "#13=CARTESIAN_POINT('',(" << (c.throughPoles ? "0.,3.,0." : "3.,0.,0.") << "));"
          << "#14=VERTEX_POINT('',#13);#15=EDGE_CURVE('',#14,#14,#12,.T.);"
          << "#16=ORIENTED_EDGE('',*,*,#15," << c.edge << ");#17=EDGE_LOOP('',(#16));#18=FACE_OUTER_BOUND('',#17,"
          << c.bound << ");#19=ADVANCED_FACE('',(#18),#5," << c.face << ");\n";
        Reader reader(r.str());
        const auto* face = faceOf(reader.data);
        ASSERT_NE(face, nullptr) << reader.data.ErrorText();
        // Only the half at +x lies across the seam and needs a second trimming loop; the half at
        // -x and both halves at the equator do with the outer one.
        EXPECT_EQ(face->InnerTrimLoops().size(), c.throughPoles && c.positive ? 1u : 0u);
        CMat4 identity;
        identity.identity();
        Bound box;
        EncloseSampled(*face, identity, box);
        const double lo[3] = {box.MinX(), box.MinY(), box.MinZ()}, hi[3] = {box.MaxX(), box.MaxY(), box.MaxZ()};
        // The axis across the cutting circle: x for the circle through the poles, z for the
        // equator. Only along it does the box end at 0; for the upper half z runs from 0 to 3,
        // while x and y still run from -3 to 3.
        const int cut = c.throughPoles ? 0 : 2;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lo[k], k == cut && c.positive ? 0 : -3, 2e-2) << k;
            EXPECT_NEAR(hi[k], k == cut && !c.positive ? 0 : 3, 2e-2) << k;
        }
    }
}

TEST(STEPReader, FaceBoundsOrder) {
    // The bounds share the empty loop #6: what is tested is the kind, number and order of the
    // bounds, not their edges.
    const std::string base =
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
        "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=PLANE('',#4);#6=EDGE_LOOP('',());#7=FACE_BOUND('',#6,.T.);"
        "#8=FACE_OUTER_BOUND('',#6,.T.);#9=FACE_OUTER_BOUND('',#6,.T.);\n";
    Reader r(base +
             "#10=ADVANCED_FACE('',(#7,#8),#5,.T.);#11=ADVANCED_FACE('',(#8,#9),#5,.T.);"
             "#12=ADVANCED_FACE('',(#7),#5,.T.);#13=ADVANCED_FACE('',(#7,#8),#6,.T.);\n");
    const auto* moved = r.data.GetAs<CSTEPAdvancedFace>(10);
    ASSERT_NE(moved, nullptr);
    // Face #10 lists its plain bound #7 before the outer bound #8, and the reader moves the outer
    // one to the front.
    EXPECT_EQ(moved->m_bounds.front()->Id(), 8);
    EXPECT_EQ(r.data.GetEntity(11), nullptr);  // two outer bounds
    EXPECT_NE(r.data.GetEntity(12), nullptr);  // a face bound alone serves as the outer one
    EXPECT_EQ(r.data.GetEntity(13), nullptr);  // no surface
}

TEST(STEPReader, ShellsListEachFaceOnceAfterRepeatedPasses) {
    int solid = 0, shell = 0;
    std::string records = TetraRecords(1, 10, solid, shell);
    // A second shell of one of the faces, and entities removed only in later passes.
    records += "#700=CLOSED_SHELL('',(#" + std::to_string(shell - 1) +
               "));\n"
               "#702=ORIENTED_EDGE('',*,*,#703,.T.);#703=EDGE_CURVE('',#704,#704,#705,.T.);#704=VERTEX_POINT('',#1);"
               "#705=LINE('',#1,#706);#706=VECTOR('',#1,1.);\n";
    Reader r(records);
    ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
    const auto* kept = r.data.GetAs<CSTEPClosedShell>(700);
    ASSERT_NE(kept, nullptr);
    // A pass that added the face again instead of starting afresh would give 2 here, in the faces
    // or in the surfaces.
    EXPECT_EQ(kept->m_faces.size(), 1u);
    EXPECT_EQ(kept->Surfaces().size(), 1u);
    // The first shell keeps its four faces although #700 shares one of them.
    EXPECT_EQ(r.data.GetAs<CSTEPClosedShell>(shell)->m_faces.size(), 4u);
    EXPECT_EQ(r.data.GetEntity(702), nullptr);
}

// A shell that would lose a face refuses the file, naming the shell, the face and what the reader
// could not take in it, followed to its cause; so do numbers that do not read whole. The
// tetrahedron's faces are #42, #50, #58 and #66 in its shell #67; edge #12 runs from vertex #2
// (on point #1) along line #11, and face #42 is bounded by loop #38 of the edges #35 to #37 on
// plane #41. The sound tetrahedron reads with its four faces.
TEST(STEPReader, ShellsThatLoseAFaceRefuseTheFile) {
    int solid = 0, shell = 0;
    const std::string tetra = TetraRecords(1, 10, solid, shell);
    // The cases below are written with the entity numbers of this tetrahedron, so a change in its
    // numbering has to stop the test here.
    ASSERT_EQ(shell, 67);
    struct Case {
        const char* from;
        const char* to;
        const char* refusal;  // null for a sound file
    };
    // The cases go from the shell's own list inwards to loops, edges, vertices and surfaces, where
    // the text names the innermost cause. #12 and #2 are made to refer to themselves, so the
    // search for the cause must also end on a cycle. The last two numbers are ones a lenient
    // conversion would let through: C's strtod reads 0x1p2 as 4, and the 2 at the start of 2-0. as
    // a number.
    const Case cases[] = {
        {"", "", nullptr},
        {"#50,", "#999,", "#67 CLOSED_SHELL: face #999 names no entity"},
        {"#50,", "#33,", "#67 CLOSED_SHELL: face #33 DIRECTION is no face"},
        {"#50,", "#70,", "#67 CLOSED_SHELL: face #70 FACE_SURFACE is of a class the reader does not read"},
        {",#11,.T.)", ",#12,.T.)",
         "#67 CLOSED_SHELL: face #42 ADVANCED_FACE is not taken: #12 EDGE_CURVE refers to #12 EDGE_CURVE, which "
         "it cannot take"},
        {"#2=VERTEX_POINT('',#1)", "#2=VERTEX_POINT('',#2)",
         "#67 CLOSED_SHELL: face #42 ADVANCED_FACE is not taken: #2 VERTEX_POINT refers to #2 VERTEX_POINT, which "
         "it cannot take"},
        {"(#35,#36,#37)", "(#35,#36,#50)",
         "#67 CLOSED_SHELL: face #42 ADVANCED_FACE is not taken: #38 EDGE_LOOP refers to #50 ADVANCED_FACE, which "
         "it cannot take"},
        {"(#35,#36,#37)", "(#35,#36,#998)",
         "#67 CLOSED_SHELL: face #42 ADVANCED_FACE is not taken: #38 EDGE_LOOP refers to #998, which names no "
         "entity"},
        {"#41=PLANE('',#40)", "#41=RECTANGULAR_TRIMMED_SURFACE('',#40,0.,1.,0.,1.,.T.,.T.)",
         "#67 CLOSED_SHELL: face #42 ADVANCED_FACE is not taken: #42 ADVANCED_FACE refers to #41 "
         "RECTANGULAR_TRIMMED_SURFACE, of a class the reader does not read"},
        {"#41=PLANE('',#40)", "#41=OFFSET_SURFACE('',#40,1.,.F.)",
         "#41 OFFSET_SURFACE: offset of #40 AXIS2_PLACEMENT_3D, which the reader offsets only where it is a plane, "
         "cylinder, cone, sphere, torus or B-spline surface"},
        {"#1=CARTESIAN_POINT('',(0,", "#1=CARTESIAN_POINT('',(0x1p2,", "#1 CARTESIAN_POINT: '0x1p2' is no real number"},
        {"#1=CARTESIAN_POINT('',(0,", "#1=CARTESIAN_POINT('',(2-0.,", "#1 CARTESIAN_POINT: '2-0.' is no real number"},
    };
    auto folder = meru::fs::RunFolder::create("step shells");
    ASSERT_TRUE(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Face #70 is added in all cases, the sound one too: a face of a class that is not read
        // does no harm until a shell lists it.
        std::string records = tetra + "#70=FACE_SURFACE('',(#39),#41,.T.);\n";
        if (*c.from) {
            const size_t at = records.find(c.from);
            ASSERT_NE(at, std::string::npos);
            // Replaces the first occurrence only. The comma in "#50," makes it match the entry in
            // a list and not the definition "#50=".
            records.replace(at, std::string(c.from).size(), c.to);
        }
        // The records are read twice, straight from the stream and through the engine from a file;
        // both ways must come to the same verdict with the same text.
        Reader r(records);
        const auto file = *folder / "shell.stp";
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(records)));
        CMRISO13584 engine;
        EXPECT_EQ(engine.ImportSTEP(file.c_str()), c.refusal == nullptr);
        if (!c.refusal) {
            ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
            EXPECT_EQ(r.data.GetAs<CSTEPClosedShell>(shell)->Surfaces().size(), 4u);
            EXPECT_EQ(engine.LastSTEPRefusal(), "");
            continue;
        }
        EXPECT_FALSE(r.data.Succeeded());
        EXPECT_EQ(r.data.ErrorText(), c.refusal);
        EXPECT_EQ(engine.LastSTEPRefusal(), c.refusal);
        EXPECT_EQ(engine.m_parts.size(), 1u);
    }
}

// The length unit of the file's context is taken (SI units with their prefix, conversion-based
// units through their measure, whose own unit is taken in turn): the tetrahedron of side 10 comes
// in with its points in millimetres. A length unit the reader cannot work out refuses the file,
// naming the unit; it is never taken for the millimetre.
TEST(STEPReader, LengthUnitsOfTheContext) {
    int solid = 0, shell = 0;
    const std::string tetra = TetraRecords(1, 10, solid, shell);
    const std::string mm = "#800=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));";
    const auto context = [](const std::string& units) {
        return "#890=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((" + units +
               "))REPRESENTATION_CONTEXT('',''));\n";
    };
    // A unit worth the given measure in millimetres, such as 25.4 for the inch; the measure may be
    // a bare number or a typed LENGTH_MEASURE. The context also names #810, so the sound cases
    // append the radian record.
    const auto conversion = [&](const std::string& name, const std::string& measure) {
        return mm + "#801=LENGTH_MEASURE_WITH_UNIT(" + measure + ",#800);#802=(CONVERSION_BASED_UNIT('" + name +
               "',#801)LENGTH_UNIT()NAMED_UNIT(#803));#803=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);" +
               context("#802,#810");
    };
    const std::string radian = "#810=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));";
    // The prefix "$" means none, a plain metre. The angle unit stands before the length unit here
    // and after it in conversion(), so the reader has to find the length unit at either place.
    const auto si = [&](const std::string& prefix) {
        return "#800=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(" + prefix + ",.METRE.));" + radian + context("#810,#800");
    };
    struct Case {
        std::string units;
        double millimetres;   // per unit; 0 for a refused file
        const char* refusal;  // what the error names
    };
    // For SPAN the millimetre record at the start is exchanged for a plain metre, so 0.2286 must
    // come out as 228.6. Replacing the three digits after "#" renumbers a context from #890 to
    // #891, which puts two contexts in one file: accepted when they name the same unit, refused
    // when they give 1 and 1000 mm.
    const Case cases[] = {
        {"", 1, nullptr},
        {si(".MILLI."), 1, nullptr},
        {si(".CENTI."), 10, nullptr},
        {si("$"), 1000, nullptr},
        {si(".KILO."), 1e6, nullptr},
        {si(".MICRO."), 1e-3, nullptr},
        {conversion("INCH", "25.4") + radian, 25.4, nullptr},
        {conversion("INCH", "LENGTH_MEASURE(25.4)") + radian, 25.4, nullptr},
        {conversion("FOOT", "304.8") + radian, 304.8, nullptr},
        {conversion("SPAN", "LENGTH_MEASURE(0.2286)")
                 .replace(0, mm.size(), "#800=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.));") +
             radian,
         228.6, nullptr},
        {si(".MILLI.") + context("#800").replace(1, 3, "891"), 1, nullptr},  // two contexts of one unit

        {si(".BOGUS."), 0, "#800 unit BOGUS METRE: a length unit the reader cannot work out"},
        {"#800=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.FOOT.));" + context("#800"), 0,
         "#800 unit MILLI FOOT: a length unit the reader cannot work out"},
        {"#802=(CONVERSION_BASED_UNIT('FURLONG',#999)LENGTH_UNIT()NAMED_UNIT(*));" + context("#802"), 0,
         "#802 CONVERSION_BASED_UNIT 'FURLONG': a length unit the reader cannot work out"},
        {conversion("NOTHING", "0."), 0, "#802 CONVERSION_BASED_UNIT 'NOTHING': a length unit the reader cannot"},
        {"#800=(LENGTH_UNIT()NAMED_UNIT(*));" + context("#800"), 0,
         "#800 unit without SI or conversion-based unit: a length unit the reader cannot work out"},
        {si(".MILLI.") + "#801=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.));" + context("#801").replace(1, 3, "891"),
         0, "#801 unit METRE: a length unit other than #800 of another context (1000 and 1 mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // The units follow the tetrahedron in the text, so its points must come out scaled
        // although their unit is only known after them.
        Reader r(tetra + c.units + "\n");
        if (c.refusal) {
            EXPECT_FALSE(r.data.Succeeded());
            // Looks for a part of the text, as the case NOTHING gives only the beginning of its
            // message.
            EXPECT_NE(r.data.ErrorText().find(c.refusal), std::string::npos) << r.data.ErrorText();
            continue;
        }
        ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
        EXPECT_DOUBLE_EQ(r.data.LengthFactor(), c.millimetres);
        // Point #3 is the corner at x = 10 in the file: 254 mm for the inch, 0.01 mm for the
        // micrometre.
        EXPECT_DOUBLE_EQ(r.data.GetAs<CSTEPCartesianPoint>(3)->Point().X(), 10 * c.millimetres);
        ASSERT_EQ(r.data.Deliveries().size(), 1u);
        EXPECT_EQ(r.data.Deliveries()[0].shell->Surfaces().size(), 4u);
    }
}

// Runs the copying constructor, which reads one file and writes another, and returns the text
// written. A failed copy is reported but does not stop the test, so the caller then compares
// whatever was written.
std::string copyOf(const std::string& records, double tolerance) {
    auto folder = meru::fs::RunFolder::create("stepcopy");
    const auto in = *folder / "in.stp";
    const auto out = *folder / "out.stp";
    // The temporary stream closes the file at the end of this statement, so the records are on
    // disk before the copy opens them.
    std::ofstream(in) << StepFile(records);
    CSTEPData copy(in.string(), out.string(), tolerance);
    EXPECT_TRUE(copy.Succeeded()) << copy.ErrorText();
    // Read while copy still exists: the constructor itself has to complete the output, not the
    // destructor.
    std::ifstream text(out);
    return std::string(std::istreambuf_iterator<char>(text), {});
}

TEST(STEPReader, PointMergingCopy) {
    const std::string records =
        "#1=CARTESIAN_POINT('p',(0.,0.,0.));\n#2 = LINE('',#1,#3);\n#4=CARTESIAN_POINT('',(0.4,0.,0.));\n"
        "#5=(A()B());\n#6=CARTESIAN_POINT('',(0.65,0.,0.));\n#7=CARTESIAN_POINT('',(2.,0.,0.));\n";
    const std::string head = "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION((''),'2;1');\r\nENDSEC;\r\nDATA;\r\n";
    const std::string tail = "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
    // With tolerance 0 no points merge, but the records are still written anew: the name 'p' and
    // the spaces go, lines end in CR LF and the header is the copy's own. Nothing is resolved: #2
    // keeps its reference to the missing #3, and #5 with its unknown parts passes through.
    EXPECT_EQ(copyOf(records, 0.0),
              head +
                  "#1=CARTESIAN_POINT('',(0.,0.,0.));\r\n#2=LINE('',#1,#3);\r\n"
                  "#4=CARTESIAN_POINT('',(0.4,0.,0.));\r\n#5=(A()B());\r\n"
                  "#6=CARTESIAN_POINT('',(0.65,0.,0.));\r\n#7=CARTESIAN_POINT('',(2.,0.,0.));\r\n" +
                  tail);
    // The points at 0, 0.4 and 0.65 become one at their mean, 1.05 / 3 = 0.35, although the outer
    // two are 0.65 apart, more than the tolerance. Each keeps its number and takes the new
    // coordinates, so references to it stay valid. The point at 2 is too far away and does not
    // move.
    const std::string merged = copyOf(records, 0.5);
    for (int n : {1, 4, 6})
        EXPECT_NE(merged.find("#" + std::to_string(n) + "=CARTESIAN_POINT('',(0.35,0.,0.));"), std::string::npos)
            << merged;
    EXPECT_NE(merged.find("#7=CARTESIAN_POINT('',(2.,0.,0.));"), std::string::npos);

    // The same on a small scale: 0, 0.0004 and 0.0011 have the mean 0.0005, and 0.003 lies 0.0019
    // from its nearest neighbour, beyond the tolerance of 0.001. The small mean must also be
    // written out without being rounded away.
    const std::string fine = copyOf(
        "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=CARTESIAN_POINT('',(0.0004,0.,0.));#3=CARTESIAN_POINT('',(0.0011,0.,0.));"
        "#4=CARTESIAN_POINT('',(0.003,0.,0.));\n",
        0.001);
    EXPECT_NE(fine.find("#3=CARTESIAN_POINT('',(0.0005,0.,0.));"), std::string::npos) << fine;
    EXPECT_NE(fine.find("#4=CARTESIAN_POINT('',(0.003,0.,0.));"), std::string::npos) << fine;
}

TEST(STEPReader, MissingFilesFail) {
    EXPECT_FALSE(CSTEPData(std::string("/nonexistent/file.stp")).Succeeded());
    auto folder = meru::fs::RunFolder::create("stepcopy");
    // The folder for the output exists, so the missing input alone makes the copy fail.
    EXPECT_FALSE(CSTEPData("/nonexistent/file.stp", (*folder / "out.stp").string(), 0.1).Succeeded());
}

}  // namespace step_reader_test
