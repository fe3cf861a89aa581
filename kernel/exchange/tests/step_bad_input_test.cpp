// Files that make no sound solid are refused, naming the record and why, and the facade keeps its
// model: a closed shell that names a face twice, a face bounded by a loop without edges, a length
// unit whose measure is a plane angle, swept surfaces that sweep no area. Each was taken before (a
// wrong solid, a face of no area, an inch for a radian). The same files with sound values read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CMRISO13584.h"
#include "STEPReadTopology.h"
#include "STEPReader.h"
#include "meru/fs.h"
#include "step_test_support.h"

namespace step_bad_input_test {

struct Reader {
    explicit Reader(const std::string& records) : in(StepFile(records)), data(in) {}
    std::istringstream in;
    CSTEPData data;
};

// The tetrahedron of side 10 (shell #67 of the faces #42, #50, #58, #66; face #42 bounded by loop
// #38) with one text replaced.
std::string tetraWith(const std::string& from, const std::string& to, const std::string& more = "") {
    int solid = 0, shell = 0;
    std::string records = TetraRecords(1, 10, solid, shell) + more;
    if (!from.empty()) {
        const size_t at = records.find(from);
        if (at == std::string::npos) return "(no " + from + ")";
        records.replace(at, from.size(), to);
    }
    return records;
}

// One face on the swept surface #5 of the curve #60, bounded by the circle of radius 7 about the z
// axis at height 5, alone in a shell: curve holds #60 and what it needs, sweep the surface's
// second reference and its records.
std::string sweptFace(const std::string& surface, const std::string& curve, const std::string& sweep) {
    return "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));"
           "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=" +
           surface + "('',#60,#70);\n" + curve + "\n" + sweep +
           "\n#10=CARTESIAN_POINT('',(0.,0.,5.));#11=AXIS2_PLACEMENT_3D('',#10,#2,#3);#12=CIRCLE('',#11,7.);"
           "#13=CARTESIAN_POINT('',(7.,0.,5.));#14=VERTEX_POINT('',#13);#15=EDGE_CURVE('',#14,#14,#12,.T.);"
           "#16=ORIENTED_EDGE('',*,*,#15,.T.);#17=EDGE_LOOP('',(#16));#18=FACE_OUTER_BOUND('',#17,.T.);"
           "#19=ADVANCED_FACE('',(#18),#5,.T.);\n#20=CLOSED_SHELL('',(#19));#21=MANIFOLD_SOLID_BREP('',#20);\n";
}

const std::string kAlongZ = "#70=VECTOR('',#2,20.);";
const std::string kAlongX = "#70=VECTOR('',#3,20.);";
const std::string kZAxis = "#70=AXIS1_PLACEMENT('',#1,#2);";
// The circle of radius 7 about the z axis in the plane z = 0.
const std::string kCircle = "#60=CIRCLE('',#4,7.);";
const std::string kEllipse = "#60=ELLIPSE('',#4,7.,3.);";
// A planar arc of a B-spline curve in the plane z = 0.
const std::string kPlanarSpline =
    "#61=CARTESIAN_POINT('',(7.,0.,0.));#62=CARTESIAN_POINT('',(7.,7.,0.));#63=CARTESIAN_POINT('',(0.,7.,0.));"
    "#60=B_SPLINE_CURVE_WITH_KNOTS('',2,(#61,#62,#63),.UNSPECIFIED.,.F.,.F.,(3,3),(0.,1.),.UNSPECIFIED.);";
// A line at distance d from the z axis along it.
std::string lineAlongZ(const std::string& d) {
    return "#61=CARTESIAN_POINT('',(" + d + ",0.,0.));#62=VECTOR('',#2,1.);#60=LINE('',#61,#62);";
}

const std::string kMillimetre = "#800=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));";
const std::string kRadian = "#810=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));";
// The inch #802 through the measure record #801, in the context #890 with the radian.
std::string inchThrough(const std::string& measure) {
    return kMillimetre + kRadian + "#801=" + measure +
           ";#802=(CONVERSION_BASED_UNIT('INCH',#801)LENGTH_UNIT()NAMED_UNIT(#803));"
           "#803=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);"
           "#890=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#802,#810))"
           "REPRESENTATION_CONTEXT('',''));\n";
}

// The shell of the tetrahedron naming its first face n more times.
std::string faceRepeated(int n) {
    std::string repeats;
    for (int i = 0; i < n; ++i) repeats += "#42,";
    return tetraWith("CLOSED_SHELL('',(#42,", "CLOSED_SHELL('',(" + repeats + "#42,");
}

TEST(STEPBadInput, RefusedNamingTheRecord) {
    struct Case {
        std::string records;
        const char* refusal;  // the whole error text; null for a sound file
    };
    const Case cases[] = {
        {tetraWith("", ""), nullptr},
        {tetraWith("", "", inchThrough("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#800)")), nullptr},
        {sweptFace("SURFACE_OF_LINEAR_EXTRUSION", kCircle, kAlongZ), nullptr},
        {sweptFace("SURFACE_OF_LINEAR_EXTRUSION", kEllipse, kAlongZ), nullptr},
        {sweptFace("SURFACE_OF_REVOLUTION", lineAlongZ("7."), kZAxis), nullptr},

        {faceRepeated(1), "#67 CLOSED_SHELL: face #42 is named twice"},
        {faceRepeated(100000), "#67 CLOSED_SHELL: face #42 is named twice"},
        {tetraWith("CLOSED_SHELL('',(#42,#50,#58,#66)", "CLOSED_SHELL('',(#42,#50,#58,#66,#50)"),
         "#67 CLOSED_SHELL: face #50 is named twice"},
        {tetraWith("#38=EDGE_LOOP('',(#35,#36,#37))", "#38=EDGE_LOOP('',())"),
         "#38 EDGE_LOOP: bounds face #42 without edges"},
        {tetraWith("", "", inchThrough("PLANE_ANGLE_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(25.4),#810)")),
         "#802 CONVERSION_BASED_UNIT 'INCH': a length unit whose measure #801 is a plane angle"},
        {tetraWith("", "", inchThrough("LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(25.4),#810)")),
         "#802 CONVERSION_BASED_UNIT 'INCH': a length unit whose measure #801 is a plane angle"},
        {tetraWith("", "", inchThrough("LENGTH_MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(25.4),#800)")),
         "#802 CONVERSION_BASED_UNIT 'INCH': a length unit whose measure #801 is a plane angle"},
        {sweptFace("SURFACE_OF_LINEAR_EXTRUSION", kCircle, kAlongX),
         "#5 SURFACE_OF_LINEAR_EXTRUSION: its extrusion direction lies in the plane of its curve #60 CIRCLE"},
        {sweptFace("SURFACE_OF_LINEAR_EXTRUSION", kEllipse, kAlongX),
         "#5 SURFACE_OF_LINEAR_EXTRUSION: its extrusion direction lies in the plane of its curve #60 ELLIPSE"},
        {sweptFace("SURFACE_OF_LINEAR_EXTRUSION", kPlanarSpline, kAlongX),
         "#5 SURFACE_OF_LINEAR_EXTRUSION: its extrusion direction lies in the plane of its curve #60 "
         "B_SPLINE_CURVE_WITH_KNOTS"},
        {sweptFace("SURFACE_OF_REVOLUTION", kCircle, kZAxis),
         "#5 SURFACE_OF_REVOLUTION: its circle #60 CIRCLE turns about its own axis"},
        {sweptFace("SURFACE_OF_REVOLUTION", lineAlongZ("0."), kZAxis),
         "#5 SURFACE_OF_REVOLUTION: its line #60 LINE lies on its axis"},
    };
    auto folder = meru::fs::RunFolder::create("step bad input");
    ASSERT_TRUE(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal ? c.refusal : c.records.substr(0, 200));
        Reader r(c.records);
        if (c.refusal) {
            EXPECT_FALSE(r.data.Succeeded());
            EXPECT_EQ(r.data.ErrorText(), c.refusal);
        } else {
            ASSERT_TRUE(r.data.Succeeded()) << r.data.ErrorText();
            ASSERT_EQ(r.data.Deliveries().size(), 1u);
            EXPECT_EQ(r.data.Deliveries()[0].shell->Surfaces().size(), r.data.Deliveries()[0].shell->m_faces.size());
        }
        // The facade refuses the file with the same text and keeps its one empty part.
        const auto file = *folder / "bad.stp";
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(c.records)));
        CMRISO13584 engine;
        EXPECT_EQ(engine.ImportSTEP(file.c_str()), c.refusal == nullptr);
        EXPECT_EQ(engine.LastSTEPRefusal(), c.refusal ? c.refusal : "");
        EXPECT_EQ(engine.m_parts.size(), c.refusal ? 1u : 2u);
    }
}

}  // namespace step_bad_input_test
