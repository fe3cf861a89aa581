// Imported faces measured one by one: the area of the triangles GLU tessellates each face of a
// STEP file into, against the exact area OpenCASCADE computes for the same face of the same file,
// within 0.5 %, and its centre of area against OpenCASCADE's. A face drawn without its holes, an empty seam
// face or a trim of zero area shows here, where counting drawn pixels does not. The files are our
// own exact output of each solid kind and OpenCASCADE's fixtures; the sum of the faces is also
// held against the solid's surface area worked out by hand.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "CBRepSimpleSolid.h"
#include "NURBSRenderer.h"
#include "exchange_fixture.h"
#include "glu_tessellation.h"
#include "meru/offscreen_gl.h"
#include "occt_fixtures.h"
#include "solid_models.h"
#include "step_test_support.h"

namespace step_face_area_test {

constexpr double kShare = 0.005;  // allowed deviation of a face's area
// The files hold five decimals: a sliver's area (a face of a mesh) is known to about this share of
// the model's size (OpenCASCADE's area of such a face differs from that of its three corners).
constexpr double kResolution = 1e-5;

// The part's box against OpenCASCADE's exact one: arcs are enclosed by their subdivided controls
// (0.12 % of the radius beyond them at most), bulging faces by points on a grid.
constexpr double kBoxShare = 1e-3;

struct ExactFace {
    double area;
    CBRepPoint centre;
};

// OpenCASCADE's faces of the file; empty when it cannot read it.
std::vector<ExactFace> OcctFaces(const std::string& file) {
    std::vector<ExactFace> faces;
    const auto run = meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--faces", file}, {},
                                        std::chrono::minutes(2));
    if (!run.status.exitedWith(0)) return faces;
    std::istringstream lines(run.out);
    double a, x, y, z;
    while (lines >> a >> x >> y >> z) faces.push_back({a, CBRepPoint(x, y, z)});
    return faces;
}

// OpenCASCADE's box of the file's shapes; false when it cannot read it.
bool OcctBox(const std::string& file, double box[6]) {
    const auto run =
        meru::process::run(meru::testing::binDir() / "meru_occtfixture", {"--read", file}, {}, std::chrono::minutes(2));
    int solids = 0;
    std::istringstream line(run.out);
    return run.status.exitedWith(0) && line >> solids >> box[0] >> box[1] >> box[2] >> box[3] >> box[4] >> box[5];
}

bool OcctMissing() { return !std::filesystem::exists(meru::testing::binDir() / "meru_occtfixture"); }

class FaceAreas : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        gl_ = meru::gl::OffscreenGL::create(64, 64, &error);
        ASSERT_TRUE(gl_) << "off-screen OpenGL: " << error;
        renderer_ = gluNewNurbsRenderer();
        ASSERT_NE(renderer_, nullptr);
        gluNurbsProperty(renderer_, GLU_NURBS_MODE, GLU_NURBS_TESSELLATOR);
        tessellation_.listenTo(renderer_);
        previous_ = SetNURBSRenderer(renderer_);
        theISOEngine->RegenDisplayLists(true);  // every draw tessellates anew
    }
    void TearDown() override {
        if (theISOEngine) theISOEngine->RegenDisplayLists(false);
        SetNURBSRenderer(previous_);
        if (renderer_) gluDeleteNurbsRenderer(renderer_);
        gl_.reset();
        ExchangeTest::TearDown();
    }

    // The tessellated faces of every solid the facade imports from the file, placed; sampled in
    // object space with the given chord error. The box of the parts goes to `box`.
    std::vector<ExactFace> importedFaces(const std::string& file, double chord, Bound& box) {
        gluNurbsProperty(renderer_, GLU_SAMPLING_METHOD, GLU_OBJECT_PARAMETRIC_ERROR);
        gluNurbsProperty(renderer_, GLU_PARAMETRIC_TOLERANCE, float(chord));
        std::vector<ExactFace> faces;
        CMRISO13584 reader;
        EXPECT_TRUE(reader.ImportSTEP(file.c_str()));
        for (const auto& part : reader.m_parts) {
            double b[6];
            reader.PartBoundingBox(part.get(), b[0], b[1], b[2], b[3], b[4], b[5]);
            if (b[0] <= b[3]) box.Enclose(Bound(b[0], b[1], b[2], b[3], b[4], b[5]));
            const auto* solid = dynamic_cast<const CBRepSimpleSolid*>(part->m_importedSolid.get());
            if (!solid) continue;
            tessellation_.placement = CMat4(solid->PlacementArray());
            for (const auto& face : solid->NURBSFaces()) {
                tessellation_.clear();
                face->Draw();
                faces.push_back({tessellation_.area, tessellation_.centre()});
            }
        }
        return faces;
    }

    // Each exact face against the imported face of the same place in the shell (OpenCASCADE keeps
    // the file's order): the same area and the same centre of area, the latter within 0.5 % of the
    // model's size; the box of the imported parts against OpenCASCADE's; the imported faces' sum
    // against the area worked out by hand, where there is one.
    void compare(const std::string& file, std::optional<double> handArea) {
        const std::vector<ExactFace> exact = OcctFaces(file);
        ASSERT_FALSE(exact.empty()) << "OpenCASCADE read no face";
        double size = 0;
        for (const ExactFace& f : exact) size = std::max(size, std::sqrt(f.area));
        tessellation_.errors.clear();
        Bound box;
        std::vector<ExactFace> imported = importedFaces(file, 1e-4 * size, box);
        EXPECT_TRUE(tessellation_.errors.empty()) << tessellation_.errors.front();
        double exactBox[6];
        ASSERT_TRUE(OcctBox(file, exactBox)) << "OpenCASCADE read no box";
        const double got[6] = {box.MinX(), box.MinY(), box.MinZ(), box.MaxX(), box.MaxY(), box.MaxZ()};
        const double extent =
            std::max({exactBox[3] - exactBox[0], exactBox[4] - exactBox[1], exactBox[5] - exactBox[2]});
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], exactBox[k], kBoxShare * extent) << "box coordinate " << k;
        ASSERT_EQ(imported.size(), exact.size());
        double sum = 0;
        for (const ExactFace& f : imported) sum += f.area;
        if (handArea) {
            EXPECT_NEAR(sum, *handArea, kShare * *handArea) << "all faces";
        }
        for (size_t i = 0; i < exact.size(); ++i) {
            const CBRepPoint& c = exact[i].centre;
            SCOPED_TRACE("face " + std::to_string(i) + " of area " + std::to_string(exact[i].area) + " centred at (" +
                         std::to_string(c.X()) + ", " + std::to_string(c.Y()) + ", " + std::to_string(c.Z()) + ")");
            EXPECT_NEAR(imported[i].area, exact[i].area, std::max(kShare * exact[i].area, kResolution * size));
            EXPECT_LT((imported[i].centre - c).Length(), kShare * size);
        }
    }

    std::unique_ptr<meru::gl::OffscreenGL> gl_;
    GLUnurbs* renderer_ = nullptr;
    GLUnurbs* previous_ = nullptr;
    Tessellation tessellation_;
};

// The solid kinds beside those of the model files: a whole torus, and a pipe (a circle swept
// along a path with one bend: two extrusions and a quarter torus between them).
std::vector<SolidModel> MoreSolidModels() {
    return {
        {"Torus", [](CMRISO13584& e, Part&) { RevolveCircle(e, 360); }, 2 * kPi * kPi * 3},
        {"Pipe",
         [](CMRISO13584& e, Part&) {
             auto point = [&](double x, double y, double z) { return e.PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
             int circle = e.CIRCLE_RAD_A2P(1, e.A2P_3_PNT(point(0, 0, 0), point(1, 0, 0), point(0, 1, 0), 0), true, 0);
             const int profile = e.APS_GEN(e.CTR_GEN(1, &circle, 0, true), 0, nullptr, 0);
             int path[3] = {point(0, 0, 0), point(10, 0, 0), point(10, 10, 0)};
             e.SLD_PIPE(e.PLN_PNT_LIST(3, path, 0), profile, 3, 1);
         },
         kPi * (2 * 7 + kPi * 3 / 2)},
    };
}

// The surface area of each solid kind: sides, ends and holes from the sizes of solid_models.h.
double HandArea(const std::string& name) {
    const double r = 2, R = kConeBase, h = 10;  // the cone's top and base radii and height
    const std::map<std::string, double> areas = {
        {"Block", 2 * (4 * 5 + 5 * 6 + 4 * 6)},
        {"Cylinder", 2 * kPi * 25 + 2 * kPi * 5 * 10},
        {"Cone", kPi * (R + r) * std::sqrt(h * h + (R - r) * (R - r)) + kPi * (R * R + r * r)},
        {"Sphere", 4 * kPi * 25},
        {"ExtrusionWithHole", 2 * (80 - 12) + 3 * 2 * (10 + 8) + 3 * 2 * (4 + 3)},
        // Outer and inner sides, top and bottom rings (three quarters each), two square ends.
        {"Revolution270", 0.75 * (2 * kPi * 2 + 2 * kPi * 1 + 2 * kPi * 3) + 2},
        {"Revolution360", 2 * kPi * 2 + 2 * 4 * kPi},
        {"Revolution270Back", 0.75 * (2 * kPi * 2 + 2 * 4 * kPi) + 2 * 2},
        {"TorusPart270", 0.75 * 4 * kPi * kPi * 3 + 2 * kPi},
        // Block 10 x 8 x 4 through which a cylinder of radius 2 is taken.
        {"BlockMinusCylinder", 2 * (80 - 4 * kPi) + 4 * 2 * (10 + 8) + 2 * kPi * 2 * 4},
        {"Torus", 4 * kPi * kPi * 3},
        // Two straight pieces of 10 - 3 (the bend of radius 3 takes 3 of each), a quarter of a
        // torus with radii 3 and 1, two end discs.
        {"Pipe", 2 * 2 * kPi * 7 + kPi * kPi * 3 + 2 * kPi},
    };
    return areas.at(name);
}

class OwnFaceAreas : public FaceAreas, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(OwnFaceAreas, EveryFaceComesBackWithItsArea) {
    if (OcctMissing()) GTEST_SKIP() << "meru_occtfixture not built";
    GetParam().build(*engine_, part());
    engine_->SurfaceModel(1);
    exportSTEP(1);
    compare(path("out.stp"), HandArea(GetParam().name));
}

std::vector<SolidModel> AllSolidModels() {
    std::vector<SolidModel> all = SolidModels();
    for (SolidModel& m : MoreSolidModels()) all.push_back(m);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, OwnFaceAreas, ::testing::ValuesIn(AllSolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

// A coin of no thickness: two faces on the plane z = 0 bounded by edges on one closed rational
// B-spline circle of radius 5 (nine controls, starting at (5, 0, 0), knots from 0 to the given
// end), with vertices at the given angles: each edge runs along the curve from its vertex to the
// next one (once round to the same vertex when there is one), wherever the curve's start lies.
std::string CoinRecords(const std::vector<double>& vertexDegrees, double lastKnot) {
    const double r = 5, h = std::sqrt(0.5), k = lastKnot / 4;
    const double controls[9][2] = {{r, 0}, {r, r}, {0, r}, {-r, r}, {-r, 0}, {-r, -r}, {0, -r}, {r, -r}, {r, 0}};
    const int n = int(vertexDegrees.size());
    std::ostringstream out;
    out.precision(17);
    out << std::showpoint;  // a STEP real has its decimal point
    out << "#1=CARTESIAN_POINT('',(0.,0.,0.));#2=DIRECTION('',(0.,0.,1.));#3=DIRECTION('',(1.,0.,0.));\n"
           "#4=AXIS2_PLACEMENT_3D('',#1,#2,#3);#5=PLANE('',#4);\n";
    for (int i = 0; i < 9; ++i)
        out << "#" << 10 + i << "=CARTESIAN_POINT('',(" << controls[i][0] << "," << controls[i][1] << ",0.));\n";
    out << "#19=(BOUNDED_CURVE()B_SPLINE_CURVE(2,(#10,#11,#12,#13,#14,#15,#16,#17,#18),.CIRCULAR_ARC.,.T.,.F.)"
           "B_SPLINE_CURVE_WITH_KNOTS((3,2,2,2,3),(0.,"
        << k << "," << 2 * k << "," << 3 * k << "," << 4 * k
        << "),.UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE((";
    for (int i = 0; i < 9; ++i) out << (i ? "," : "") << (i % 2 ? h : 1.0);
    out << "))REPRESENTATION_ITEM(''));\n";
    for (int i = 0; i < n; ++i) {
        const double a = vertexDegrees[i] * kPi / 180;
        out << "#" << 20 + 2 * i << "=CARTESIAN_POINT('',(" << r * std::cos(a) << "," << r * std::sin(a) << ",0.));#"
            << 21 + 2 * i << "=VERTEX_POINT('',#" << 20 + 2 * i << ");\n";
    }
    for (int i = 0; i < n; ++i)
        out << "#" << 40 + i << "=EDGE_CURVE('',#" << 21 + 2 * i << ",#" << 21 + 2 * ((i + 1) % n) << ",#19,.T.);"
            << "#" << 50 + i << "=ORIENTED_EDGE('',*,*,#" << 40 + i << ",.T.);"
            << "#" << 60 + i << "=ORIENTED_EDGE('',*,*,#" << 40 + n - 1 - i << ",.F.);\n";
    for (int face = 0; face < 2; ++face) {
        const int loop = 70 + 4 * face;
        out << "#" << loop << "=EDGE_LOOP('',(";
        for (int i = 0; i < n; ++i) out << (i ? ",#" : "#") << 50 + 10 * face + i;
        out << "));#" << loop + 1 << "=FACE_OUTER_BOUND('',#" << loop << ",.T.);#" << loop + 2 << "=ADVANCED_FACE('',(#"
            << loop + 1 << "),#5," << (face ? ".F." : ".T.") << ");\n";
    }
    out << "#80=CLOSED_SHELL('',(#72,#76));#81=MANIFOLD_SOLID_BREP('',#80);\n";
    // The representation and product records OpenCASCADE needs to take the solid.
    out << "#90=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"
           "#91=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));"
           "#92=(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT());\n"
           "#93=UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#90,'distance_accuracy_value','');\n"
           "#94=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#93))"
           "GLOBAL_UNIT_ASSIGNED_CONTEXT((#90,#91,#92))REPRESENTATION_CONTEXT('',''));\n"
           "#95=ADVANCED_BREP_SHAPE_REPRESENTATION('',(#4,#81),#94);\n"
           "#100=APPLICATION_CONTEXT('core data for automotive mechanical design processes');"
           "#101=APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#100);\n"
           "#102=PRODUCT_CONTEXT('',#100,'mechanical');#103=PRODUCT('coin','coin','',(#102));"
           "#104=PRODUCT_DEFINITION_FORMATION('','',#103);\n"
           "#105=PRODUCT_DEFINITION_CONTEXT('part definition',#100,'design');"
           "#106=PRODUCT_DEFINITION('design','',#104,#105);#107=PRODUCT_DEFINITION_SHAPE('','',#106);\n"
           "#108=SHAPE_DEFINITION_REPRESENTATION(#107,#95);\n";
    return out.str();
}

TEST_F(FaceAreas, EdgesOnAClosedSplineRunFromVertexToVertex) {
    if (OcctMissing()) GTEST_SKIP() << "meru_occtfixture not built";
    struct Case {
        std::vector<double> vertices;
        double lastKnot;
    } cases[] = {
        {{0}, 1},    // the vertex at the curve's start
        {{45}, 1},   // between two knots
        {{200}, 1},  // past half way
        // Two edges, the first across the curve's start, on knots that do not end at 1.
        {{200, 45}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vertices.front() << " (" << c.vertices.size() << ") " << c.lastKnot);
        const std::string file = path("coin.stp");
        ASSERT_TRUE(meru::fs::writeFileAtomic(file, StepFile(CoinRecords(c.vertices, c.lastKnot))));
        compare(file, 2 * kPi * 25);
    }
}

// Files of the KiCad 3D library (data/kicad_faces; step_library_test.cpp says what each shows),
// face by face:
//   - RV_Disc_D12mm_W3.9mm: a torus face from the outer equator to the top, its tube's circle
//     begun on the equator: the face was drawn without the hole its wire makes.
TEST_F(FaceAreas, LibraryFilesComeBackFaceByFace) {
    if (OcctMissing()) GTEST_SKIP() << "meru_occtfixture not built";
    for (const char* name : {"RV_Disc_D12mm_W3.9mm_P7.5mm.step"}) {
        SCOPED_TRACE(name);
        compare((meru::testing::sourceDir() / "kernel/exchange/tests/data/kicad_faces" / name).string(), std::nullopt);
    }
}

struct FixtureRow {
    const char* file;
    double area;                  // worked out from the sizes in tools/occtfixture
    bool reversedBounds = false;  // read a copy with each face's bounds in the other order
};

// The file's text with the list of bounds of every "ADVANCED_FACE" in the other order.
std::string WithReversedBounds(const std::string& text) {
    std::string out;
    const std::string key = "ADVANCED_FACE('',(";
    std::size_t from = 0;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, from)) {
        const std::size_t open = at + key.size(), close = text.find(')', open);
        std::vector<std::string> bounds;
        std::istringstream list(text.substr(open, close - open));
        for (std::string b; std::getline(list, b, ',');) bounds.push_back(b);
        out += text.substr(from, open - from);
        for (std::size_t i = bounds.size(); i-- > 0;) out += bounds[i] + (i ? "," : "");
        from = close;
    }
    return out + text.substr(from);
}

// Box 40 x 30 x 20 with a hole of radius 6 through it and a pocket of radius 3 and depth 10 from
// the top.
constexpr double kBoxHoles = 2 * (40 * 30 + 40 * 20 + 30 * 20) - 2 * kPi * 36 + 2 * kPi * 6 * 20 + 2 * kPi * 3 * 10;

// The L profile (r, z) (5, 0)-(15, 0)-(15, 4)-(8, 4)-(8, 20)-(5, 20) turned about z: rings at z = 0
// (r 5 to 15), 4 (8 to 15) and 20 (5 to 8), cylinders of radius 15, 8 and 5; the profile's area.
constexpr double kRevolvedL = kPi * (225 - 25 + 2 * 15 * 4 + 225 - 64 + 2 * 8 * 16 + 64 - 25 + 2 * 5 * 20);
constexpr double kProfileL = 10 * 4 + 3 * 16;
// Three eighths of a turn and the profile at both ends.
constexpr double kRevolvedL135 = kRevolvedL * 3 / 8 + 2 * kProfileL;

class OcctFaceAreas : public FaceAreas, public ::testing::WithParamInterface<FixtureRow> {};

TEST_P(OcctFaceAreas, EveryFaceComesBackWithItsArea) {
    const OcctFixtureSet* set = OcctFixtures();
    if (!set) GTEST_SKIP() << "meru_occtfixture not built";
    ASSERT_TRUE(set->error.empty()) << set->error;
    std::string file = set->path(GetParam().file);
    if (GetParam().reversedBounds) {
        const std::string copy = path("reversed.step");
        const auto text = meru::fs::readFile(file);
        ASSERT_TRUE(text && meru::fs::writeFileAtomic(copy, WithReversedBounds(*text)));
        file = copy;
    }
    compare(file, GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OcctFaceAreas,
    ::testing::Values(FixtureRow{"box_holes.step", kBoxHoles}, FixtureRow{"rational_box_holes.step", kBoxHoles},
                      // Radii 10 and 4, height 15; radius 8 to the apex, height 12.
                      FixtureRow{"cone.step", kPi * 14 * std::sqrt(15 * 15 + 6 * 6) + kPi*(100 + 16)},
                      FixtureRow{"cone_apex.step", kPi * 8 * std::sqrt(12 * 12 + 8 * 8) + kPi * 64},
                      FixtureRow{"cylinder.step", 2 * kPi * 49 + 2 * kPi * 7 * 18},
                      FixtureRow{"rational_cylinder.step", 2 * kPi * 81 + 2 * kPi * 9 * 14},
                      FixtureRow{"sphere.step", 4 * kPi * 144}, FixtureRow{"torus.step", 4 * kPi* kPi * 20 * 5},
                      FixtureRow{"bspline_box.step", 2 * (10 * 20 + 20 * 30 + 10 * 30)},
                      FixtureRow{"rational_sphere.step", 4 * kPi * 36},
                      FixtureRow{"rational_torus.step", 4 * kPi* kPi * 12 * 4},
                      FixtureRow{"revolved_l.step", kRevolvedL}, FixtureRow{"revolved_l.step", kRevolvedL, true},
                      FixtureRow{"revolved_l_135.step", kRevolvedL135}),
    [](const auto& info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.')) + (info.param.reversedBounds ? "_reversed_bounds" : "");
    });

// Models of the parts programs, written by the part runner with the family's main values: a
// bilinear B-spline patch (IVTEFU2KT's detailed model), faces of the simplified model, and a
// face whose mirror image imports right (IVTEAN1KT).
struct PartModelRow {
    const char* family;
    int code;
};

class PartModelFaceAreas : public FaceAreas, public ::testing::WithParamInterface<PartModelRow> {};

TEST_P(PartModelFaceAreas, EveryFaceComesBackWithItsArea) {
    const auto runner = meru::testing::binDir() / "meru-partrun";
    const auto library = meru::testing::binDir() / "libTivrend.so";
    if (OcctMissing() || !std::filesystem::exists(runner) || !std::filesystem::exists(library))
        GTEST_SKIP() << "meru_occtfixture, meru-partrun or the parts library not built";
    const std::string family = GetParam().family, code = std::to_string(GetParam().code);
    const auto values = meru::testing::sourceDir() / "partsprograms/te/tests/data" / (family + ".values");
    const auto run = meru::process::run(runner, {library.string(), family, code, values.string(), path("")}, {},
                                        std::chrono::minutes(2));
    ASSERT_TRUE(run.status.exitedWith(0)) << run.out << run.err;
    compare(path(family + "-" + code + ".stp"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Families, PartModelFaceAreas,
                         ::testing::Values(PartModelRow{"IVTEFU2KT", 11}, PartModelRow{"IVTEFU2KT", 13},
                                           PartModelRow{"IVTEAN1KT", 13}),
                         [](const auto& info) {
                             return std::string(info.param.family) + "_" + std::to_string(info.param.code);
                         });

}  // namespace step_face_area_test
