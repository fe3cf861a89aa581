// The STEP records of mesh triangles, meshes and the exact sphere, and their numbering.
#include "exchange_fixture.h"

namespace step_records_test {

CMat4 Identity() {
    CMat4 m;
    m.identity();
    return m;
}

// Adds nothing to ExchangeTest; it exists to give these tests a suite name of their own, separate
// from the parameterised suite below.
class StepRecords : public ExchangeTest {};

// WriteTriangle takes the first id to use and returns the last one used. From 10, the 29 records
// take ids 10 to 38, and under protocol 1 the styled item follows at 39. The text is compared
// whole, so a change in record order, spacing, number format or the CRLF line ends fails here.
TEST_F(StepRecords, TriangleWritesTwentyNineRecordsAndItsStyledItem) {
    // P0 (0,0,0), P1 (4,0,0), P2 (0,3,0); the loop runs P2 -> P1 -> P0 -> P2 and its bound is
    // reversed, so that it turns about the normal (0, 0, 1) as the face's own normal does.
    const Mesh one = {{{CVec3(0, 0, 0), CVec3(4, 0, 0), CVec3(0, 3, 0)}}};
    for (int protocol : {0, 1}) {
        engine_->STEPAP(protocol);
        CStyleSurface* s = part().m_surfaceStyle;
        std::vector<int> styled;
        std::ostringstream define;
        // Has to run after STEPAP, and once per pass with a fresh list: the STYLED_ITEM expected
        // below refers to the style by id 8.
        s->ExportSTEP(define, 0, 0, styled);  // the style's definition, under AP214 at 8
        std::ostringstream out;
        std::vector<int> faces;
        int face = 0;
        const int last = mriso::step::WriteTriangle(out, one[0], 10, faces, s, face, styled);
        // The face's id comes back through the reference argument and is also appended to faces.
        // It differs from the return value once a styled item follows the face.
        EXPECT_EQ(face, 38);
        EXPECT_EQ(faces, std::vector<int>{38});
        EXPECT_EQ(last, protocol ? 39 : 38);
        // Record 10 is the centroid: (0 + 4 + 0) / 3 = 1.33333 and (0 + 0 + 3) / 3 = 1. Side
        // directions are plain corner differences, not unit vectors, with the length in the
        // VECTOR: P2 to P1 gives (4, -3, 0) and 5.
        std::string expected =
            "#10=CARTESIAN_POINT('',(1.33333,1.,0.));\r\n"
            "#11=DIRECTION('',(0.,0.,1.));\r\n"
            "#12=DIRECTION('',(1.33333,1.,0.));\r\n"
            "#13=AXIS2_PLACEMENT_3D('',#10,#11,#12);\r\n"
            "#14=PLANE('',#13);\r\n"
            "#15=CARTESIAN_POINT('',(0.,3.,0.));\r\n"
            "#16=CARTESIAN_POINT('',(4.,0.,0.));\r\n"
            "#17=CARTESIAN_POINT('',(0.,0.,0.));\r\n"
            "#18=VERTEX_POINT('',#15);\r\n"
            "#19=VERTEX_POINT('',#16);\r\n"
            "#20=VERTEX_POINT('',#17);\r\n"
            "#21=DIRECTION('',(4.,-3.,0.));\r\n"
            "#22=VECTOR('', #21, 5.);\r\n"
            "#23=LINE('', #15, #22);\r\n"
            "#24=EDGE_CURVE('',#18,#19,#23,.T.);\r\n"
            "#25=ORIENTED_EDGE('',*,*,#24,.T.);\r\n"
            "#26=DIRECTION('',(-4.,0.,0.));\r\n"
            "#27=VECTOR('', #26, 4.);\r\n"
            "#28=LINE('', #16, #27);\r\n"
            "#29=EDGE_CURVE('',#19,#20,#28,.T.);\r\n"
            "#30=ORIENTED_EDGE('',*,*,#29,.T.);\r\n"
            "#31=DIRECTION('',(0.,3.,0.));\r\n"
            "#32=VECTOR('', #31, 3.);\r\n"
            "#33=LINE('', #17, #32);\r\n"
            "#34=EDGE_CURVE('',#20,#18,#33,.T.);\r\n"
            "#35=ORIENTED_EDGE('',*,*,#34,.T.);\r\n"
            "#36=EDGE_LOOP('',(#25,#30,#35));\r\n"
            "#37=FACE_OUTER_BOUND('',#36,.F.);\r\n"
            "#38=ADVANCED_FACE('',(#37),#14,.T.);\r\n";
        if (protocol) expected += "#39=STYLED_ITEM('',(#8),#38);\r\n";
        EXPECT_EQ(out.str(), expected) << protocol;
    }
}

struct MeshNumbering {
    int protocol;
    // Ids each triangle takes up: 29, plus one for its STYLED_ITEM under protocol 1.
    int perTriangle;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MeshNumbering; a failure then shows the protocol instead of raw bytes.
void PrintTo(const MeshNumbering& c, std::ostream* out) { *out << "protocol " << c.protocol; }

class StepMeshNumbering : public ExchangeTest, public ::testing::WithParamInterface<MeshNumbering> {};

TEST_P(StepMeshNumbering, MeshOfNTrianglesTakesItsIdsAndDropsDegenerateOnes) {
    engine_->STEPAP(GetParam().protocol);
    std::vector<int> styled;
    std::ostringstream define;
    part().m_surfaceStyle->ExportSTEP(define, 0, 0, styled);
    // A box with one extra triangle whose side is shorter than 1e-6: dropped from mesh and file.
    Mesh box = Box(CVec3(0, 0, 0), CVec3(1, 2, 3));
    box.push_back({{CVec3(0, 0, 0), CVec3(5e-7, 0, 0), CVec3(0, 1, 0)}});
    auto solid = MeshSolid(box, 1, part().m_surfaceStyle);
    std::ostringstream out;
    std::vector<int> items;
    const int L = 100;
    const int last = solid->ExportSTEP(out, Identity(), L, items, styled);
    // Here L is the last id already taken, so writing starts at 101. Under protocol 0 the twelve
    // triangles take 101 to 448 (12 x 29 = 348), the shell 449 and the solid 450; under protocol 1
    // the solid is 462. A thirteenth triangle would shift both.
    EXPECT_EQ(last, L + GetParam().perTriangle * 12 + 2);
    EXPECT_EQ(items, std::vector<int>{last});
    // The solid's own polyhedron lacks the thin triangle too, so its count agrees with the faces
    // in the file.
    EXPECT_EQ(solid->Polyhedron()->Triangles().size(), 12u);
    EXPECT_NE(out.str().find("#" + std::to_string(last - 1) + "=CLOSED_SHELL('',(\r\n"), std::string::npos);
    EXPECT_NE(out.str().find("));\r\n#" + std::to_string(last) + "=MANIFOLD_SOLID_BREP('',#" +
                             std::to_string(last - 1) + ");\r\n"),
              std::string::npos);
}

// The generated names must be unique and hold only letters, digits or underscores, hence the
// protocol number as suffix.
INSTANTIATE_TEST_SUITE_P(Protocols, StepMeshNumbering, ::testing::Values(MeshNumbering{0, 29}, MeshNumbering{1, 30}),
                         [](const auto& info) { return "Protocol" + std::to_string(info.param.protocol); });

TEST_F(StepRecords, SolidsWithoutTrianglesWriteNothing) {
    struct Case {
        const char* name;
        std::unique_ptr<SolidObject> solid;
    };
    // Case holds a unique_ptr and can't be copied, which rules out an initializer list. The order
    // matters: the VRML loop at the end takes the first two entries by index.
    std::vector<Case> cases;
    cases.push_back({"no geometry", std::make_unique<SolidObject>(1, 1)});
    cases.push_back({"empty mesh", MeshSolid({}, 1, nullptr)});
    // Every triangle degenerate: no shell without faces reaches the file.
    cases.push_back({"all degenerate", MeshSolid({{{CVec3(0, 0, 0), CVec3(1, 0, 0), CVec3(2, 0, 0)}}}, 1, nullptr)});
    for (auto& c : cases) {
        std::ostringstream step, vrml;
        std::vector<int> items, styled;
        // Getting back the 40 passed in means no id was used up, so a caller can carry on
        // numbering as if the solid were absent.
        EXPECT_EQ(c.solid->ExportSTEP(step, Identity(), 40, items, styled), 40) << c.name;
        EXPECT_EQ(step.str(), "") << c.name;
        EXPECT_TRUE(items.empty()) << c.name;
        SATRecords bodies, records;
        c.solid->ExportSAT(bodies, records, Identity());
        EXPECT_TRUE(bodies.empty() && records.empty()) << c.name;
    }
    // VRML of the solids that have no mesh triangles at all.
    for (std::size_t i = 0; i < 2; ++i) {
        std::ostringstream vrml;
        cases[i].solid->ExportVRML(vrml, Identity());
        EXPECT_EQ(vrml.str(), "") << cases[i].name;
    }
}

// Both faces lie on surface 105 and are bounded by one closed edge, 108, which starts and ends at
// vertex 107. One loop uses it reversed and the other forward, which is what closes the shell. The
// vertex is the centre moved by the radius along y: 2 + 2.5 = 4.5.
TEST_F(StepRecords, SphereIsOneSurfaceBoundTwiceByAGreatCircle) {
    engine_->STEPAP(1);
    std::vector<int> styled;
    std::ostringstream define;
    CStyleSurface* s = part().m_surfaceStyle;
    s->ExportSTEP(define, 0, 0, styled);
    std::ostringstream out;
    std::vector<int> items;
    const int r = mriso::step::WriteSphere(out, CVec3(1, 2, 3), 2.5, 100, items, s, styled);
    EXPECT_EQ(out.str(),
              "#100=CARTESIAN_POINT('',(1.,2.,3.));\r\n"
              "#101=CARTESIAN_POINT('',(1.,4.5,3.));\r\n"
              "#102=DIRECTION('',(1.0,0.0,0.0));\r\n"
              "#103=DIRECTION('',(0.0,1.0,0.0));\r\n"
              "#104=AXIS2_PLACEMENT_3D('',#100,#102,#103);\r\n"
              "#105=SPHERICAL_SURFACE('',#104,2.5);\r\n"
              "#106=CIRCLE('',#104,2.5);\r\n"
              "#107=VERTEX_POINT('',#101);\r\n"
              "#108=EDGE_CURVE('',#107,#107,#106,.T.);\r\n"
              "#109=ORIENTED_EDGE('',*,*,#108,.F.);\r\n"
              "#110=ORIENTED_EDGE('',*,*,#108,.T.);\r\n"
              "#111=EDGE_LOOP('',(#109));\r\n"
              "#112=EDGE_LOOP('',(#110));\r\n"
              "#113=FACE_OUTER_BOUND('',#111,.T.);\r\n"
              "#114=FACE_OUTER_BOUND('',#112,.T.);\r\n"
              "#115=ADVANCED_FACE('',(#113),#105,.T.);\r\n"
              "#116=STYLED_ITEM('',(#8),#115);\r\n"
              "#117=ADVANCED_FACE('',(#114),#105,.T.);\r\n"
              "#118=STYLED_ITEM('',(#8),#117);\r\n"
              "#119=CLOSED_SHELL('',(\r\n#115,\r\n#117));\r\n"
              "#120=MANIFOLD_SOLID_BREP('',#119);\r\n");
    // Unlike WriteTriangle, WriteSphere returns the next free id: the solid is 120 and the result
    // 121. Mixing up the two conventions would skip or reuse an id.
    EXPECT_EQ(r, 121);
    EXPECT_EQ(items, std::vector<int>{120});
}

}  // namespace step_records_test
