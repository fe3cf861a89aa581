// The ACIS SAT output of meshes: welding, side splitting, edge pairing, record order and the file
// frame; ezdxf's ACIS reader and a structural check read the files independently.
#include "SATFile.h"
#include "SATRecords.h"
#include "exchange_fixture.h"

namespace sat_test {

using mriso::sat::MeshResult;
using mriso::sat::MeshTriangle;

std::vector<MeshTriangle> ForSAT(const Mesh& mesh) {
    std::vector<MeshTriangle> out;
    for (const auto& t : mesh) out.push_back({{t.p[0], t.p[1], t.p[2]}, Inradius(t)});
    return out;
}

CMat4 Identity() {
    CMat4 m;
    m.identity();
    return m;
}

struct Built {
    MeshResult result;
    int nonManifold = 0;
    std::string text;  // the records as a file writes them, bodies first
    SATRecords bodies, records;
    ~Built() {
        mriso::sat::DeleteRecords(bodies);
        mriso::sat::DeleteRecords(records);
    }
};

std::unique_ptr<Built> Build(const Mesh& mesh, const CMat4& placement = Identity()) {
    auto b = std::make_unique<Built>();
    b->result = mriso::sat::BuildBody(ForSAT(mesh), placement, 0.5, 0.25, 1, b->bodies, b->records, &b->nonManifold);
    std::ostringstream out;
    std::tm local{};  // Thu Mar  5 14:07:09 2026
    local.tm_year = 126, local.tm_mon = 2, local.tm_mday = 5, local.tm_wday = 4;
    local.tm_hour = 14, local.tm_min = 7, local.tm_sec = 9;
    mriso::sat::WriteFile(out, b->bodies, b->records, local);
    b->text = out.str();
    return b;
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t i = text.find(what); i != std::string::npos; i = text.find(what, i + 1)) ++n;
    return n;
}

// The record kinds of the file in order ("body", "attribute" ...), one letter each for compact tables.
std::string Kinds(const SATRecords& records) {
    static const std::map<std::string, char> letter = {
        {"body", 'B'},     {"lump", 'L'},           {"shell", 'S'},         {"face", 'F'},
        {"loop", 'O'},     {"coedge", 'C'},         {"edge", 'E'},          {"vertex", 'V'},
        {"point", 'P'},    {"straight-curve", 'Q'}, {"plane-surface", 'A'}, {"rgb_color-st-attrib", 'R'},
        {"transform", 'T'}};
    std::ostringstream text;
    for (CACISGeneric* r : records) r->Write(text);
    std::string kinds;
    std::istringstream lines(text.str());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string number, kind;
        words >> number >> kind;
        kinds += letter.at(kind);
    }
    return kinds;
}

TEST(SatMesh, TetrahedronGivesOneClosedBodyInFileOrder) {
    auto b = Build(Tetrahedron());
    ASSERT_EQ(b->result, MeshResult::Written);
    ASSERT_EQ(b->bodies.size(), 1u);
    // attribute, transform, lump, shell; faces last to first (face, loop, plane); pairs last to
    // first (coedge, coedge, edge, curve); vertices last to first (vertex, point).
    EXPECT_EQ(Kinds(b->records), "RTLS" + std::string("FOA") + "FOA" + "FOA" + "FOA" + "CCEQ" + "CCEQ" + "CCEQ" +
                                     "CCEQ" + "CCEQ" + "CCEQ" + "VPVPVPVP");
    EXPECT_EQ(Count(b->text, " reversed "), 6u);  // every second coedge of an edge
    EXPECT_TRUE(meru::testing::matchesGolden(b->text, "kernel/exchange/tests/data/tetrahedron.sat"));
}

TEST(SatMesh, TwoTrianglesShareOneEdgeAndKeepFourSinglePieces) {
    const CVec3 a(0, 0, 0), b(10, 0, 0), c(10, 10, 0), d(0, 10, 0);
    auto built = Build({{{a, b, c}}, {{a, c, d}}});
    ASSERT_EQ(built->result, MeshResult::Written);
    EXPECT_EQ(Count(built->text, " edge "), 5u);
    EXPECT_EQ(Count(built->text, " coedge "), 6u);
    // The four outer sides have no partner: "$-1" in the partner place.
    std::size_t single = 0;
    std::istringstream lines(built->text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream w(line);
        std::string n, kind, attr, next, previous, partner;
        if (w >> n >> kind >> attr >> next >> previous >> partner && kind == "coedge" && partner == "$-1") ++single;
    }
    EXPECT_EQ(single, 4u);
    EXPECT_TRUE(meru::testing::matchesGolden(built->text, "kernel/exchange/tests/data/two_triangles.sat"));
}

struct MeshCase {
    const char* name;
    Mesh mesh;
    MeshResult result;
    std::size_t vertices, faces, coedges;
};

void PrintTo(const MeshCase& c, std::ostream* out) { *out << c.name; }

class SatCases : public ::testing::TestWithParam<MeshCase> {};

TEST_P(SatCases, CountsOfRecords) {
    const MeshCase& c = GetParam();
    auto b = Build(c.mesh);
    EXPECT_EQ(b->result, c.result);
    EXPECT_EQ(Count(b->text, " vertex "), c.vertices);
    EXPECT_EQ(Count(b->text, " face "), c.faces);
    EXPECT_EQ(Count(b->text, " coedge "), c.coedges);
    EXPECT_EQ(b->bodies.size(), c.result == MeshResult::Written ? 1u : 0u);
    EXPECT_EQ(b->records.empty(), c.result != MeshResult::Written);
}

const CVec3 O(0, 0, 0), X(10, 0, 0), Y(0, 10, 0), M(5, 0, 0), Top(5, -10, 0);

INSTANTIATE_TEST_SUITE_P(
    Meshes, SatCases,
    ::testing::Values(
        // The middle of a side is a corner of two neighbours: that side is cut in two, its loop has four coedges.
        MeshCase{"TJunction", {{{O, X, Y}}, {{O, Top, M}}, {{M, Top, X}}}, MeshResult::Written, 5, 3, 3 + 3 + 3 + 1},
        // Two corners 1e-7 apart are one vertex.
        MeshCase{"Welded", {{{O, X, Y}}, {{CVec3(1e-7, 0, 0), CVec3(0, -10, 0), X}}}, MeshResult::Written, 4, 2, 6},
        // A sliver (inscribed radius below 1e-5) writes no face and welds no corner.
        MeshCase{"Sliver", {{{O, X, Y}}, {{X, Y, CVec3(5, 5.000001, 0)}}}, MeshResult::Written, 3, 1, 3},
        MeshCase{"OnlySlivers", {{{O, X, CVec3(5, 1e-6, 0)}}}, MeshResult::Empty, 0, 0, 0},
        MeshCase{"Nothing", {}, MeshResult::Empty, 0, 0, 0},
        // Three triangles on one side: the solid writes nothing.
        MeshCase{"NonManifold",
                 {{{O, X, Y}}, {{X, O, CVec3(5, -5, 0)}}, {{O, X, CVec3(5, 0, 5)}}},
                 MeshResult::NonManifold,
                 0,
                 0,
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SatMesh, WeldedVertexSitsAtTheMeanOfItsCorners) {
    auto b = Build({{{O, X, Y}}, {{CVec3(2e-7, 0, 0), CVec3(0, -10, 0), X}}});
    EXPECT_NE(b->text.find(" point $-1 0.000000 0.000000 0.000000 #"), std::string::npos);
    std::vector<MeshTriangle> tris = ForSAT({{{O, X, Y}}, {{CVec3(2e-7, 0, 0), CVec3(0, -10, 0), X}}});
    SATRecords bodies, records;
    mriso::sat::BuildBody(tris, Identity(), 0, 0, 0, bodies, records);
    ASSERT_EQ(records.size(), 1u);
    bool found = false;
    for (const CVec3& p : dynamic_cast<const CACISMeshRecords&>(*records[0]).m_points)
        if (p.x > 0 && p.x < 1) {
            EXPECT_DOUBLE_EQ(p.x, 1e-7);
            found = true;
        }
    EXPECT_TRUE(found);
    mriso::sat::DeleteRecords(bodies);
    mriso::sat::DeleteRecords(records);
}

// The placement goes into the transform only, each value in full: six decimals made a scale of
// 1e-100 all zeros and one of 1.234567e-4 lose 1.1 % of the volume.
TEST(SatMesh, PlacementGoesIntoTheTransformOnly) {
    const struct {
        double scale, x, y;
        const char* transform;
    } cases[] = {
        {1, 100, -20, "1 0 0 0 1 0 0 0 1 100 -20 0"},
        {1.234567e-4, 0.1, 0, "0.0001234567 0 0 0 0.0001234567 0 0 0 0.0001234567 0.1 0 0"},
        {1e-100, 0, 1e-300, "1e-100 0 0 0 1e-100 0 0 0 1e-100 0 1e-300 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.transform);
        CMat4 m = Identity();
        for (int k = 0; k < 3; ++k) m.M(k, k) = c.scale;
        m.M(0, 3) = c.x;
        m.M(1, 3) = c.y;
        auto b = Build(Tetrahedron(), m);
        EXPECT_NE(b->text.find(std::string(" transform $-1 ") + c.transform + " 1 no_rotate no_reflect no_shear #"),
                  std::string::npos)
            << b->text;
        EXPECT_NE(b->text.find(" point $-1 10.000000 0.000000 0.000000 #"), std::string::npos);
    }
}

class SatFile : public ExchangeTest {};

TEST_F(SatFile, FrameCountsBodiesAndLeavesOutWhatCannotBeWritten) {
    addMesh(Tetrahedron());
    addMesh({{{O, X, Y}}, {{X, O, CVec3(5, -5, 0)}}, {{O, X, CVec3(5, 0, 5)}}});  // non-manifold
    addMesh(Box(CVec3(20, 0, 0), CVec3(30, 10, 10)));
    engine_->ExportSAT(path("two.sat").c_str(), true, false);
    EXPECT_TRUE(engine_->LastExportWritten());
    EXPECT_EQ(engine_->LastExportSolidsLeftOut(), 1);
    const std::string text = read("two.sat");
    EXPECT_EQ(text.substr(0, text.find("1 9.9")),
              "400 0 2 0\r\n15 MERU MRISO13584 11 ACIS 6.0 NT 25 Thu Mar  5 14:07:09 2026\r\n");
    EXPECT_NE(text.find("\r\n1 9.9999999999999995e-007 1e-10\r\n-0 body $"), std::string::npos);
    EXPECT_NE(text.find("\r\n-1 body $"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 18), "End-of-ACIS-data\r\n");

    // No solid at all: header, product line, units line and the end.
    engine_->CLEAR_CAD();
    engine_->ExportSAT(path("none.sat").c_str(), true, false);
    EXPECT_EQ(read("none.sat"),
              "400 0 0 0\r\n15 MERU MRISO13584 11 ACIS 6.0 NT 25 Thu Mar  5 14:07:09 2026\r\n"
              "1 9.9999999999999995e-007 1e-10\r\nEnd-of-ACIS-data\r\n");
}

// The independent readers: ezdxf's ACIS loader and a structural check written from the format.
TEST_F(SatFile, EzdxfAndStructuralCheckAcceptCubeAndTetrahedron) {
    addMesh(Box(CVec3(0, 0, 0), CVec3(10, 10, 10)));
    engine_->ExportSAT(path("cube.sat").c_str(), true, false);
    engine_->CLEAR_CAD();
    addMesh(Tetrahedron());
    engine_->ExportSAT(path("tetra.sat").c_str(), true, false);
    const auto script = meru::testing::sourceDir() / "kernel/exchange/tests/sat_check.py";
    MERU_EXPECT_PYTHON_OK({script.string(), path("cube.sat"), path("tetra.sat")});
}

}  // namespace sat_test
