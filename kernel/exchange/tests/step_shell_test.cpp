// The shells of the STEP output are closed as the file stands: each edge is one EDGE_CURVE used
// by two faces in opposite senses, each vertex one VERTEX_POINT, and OpenCASCADE reads every solid
// as a valid solid of positive volume without any repair.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <tuple>

#include "Bound.h"
#include "CBRepSimpleSolid.h"
#include "CMat4.h"
#include "ExportReport.h"
#include "FormatReal.h"
#include "Primitives.h"

#include "exchange_fixture.h"
#include "solid_models.h"

namespace step_shell_test {

// What the records of one CLOSED_SHELL say of its topology.
struct ShellCheck {
    int faces = 0, edges = 0, vertices = 0;
    std::vector<std::string> problems;
};

std::vector<int> references(const std::string& record) {
    std::vector<int> ids;
    static const std::regex ref(R"(#(\d+))");
    for (auto it = std::sregex_iterator(record.begin(), record.end(), ref); it != std::sregex_iterator(); ++it)
        ids.push_back(std::stoi((*it)[1]));
    return ids;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Every edge of every shell used exactly twice, once in each direction (the sense of an oriented
// edge taken with the orientation of its bound), and the vertices and edges counted per shell.
std::vector<ShellCheck> CheckShells(const std::string& text) {
    const auto records = StepRecords(text);
    auto at = [&](int id) -> const std::string& {
        static const std::string none;
        auto it = records.find(id);
        return it == records.end() ? none : it->second;
    };
    std::vector<ShellCheck> shells;
    for (const auto& [id, record] : records) {
        if (!startsWith(record, "CLOSED_SHELL")) continue;
        ShellCheck c;
        std::map<int, std::vector<bool>> uses;  // edge -> direction of each use
        std::set<int> vertices;
        for (int face : references(record)) {
            ++c.faces;
            const std::string& f = at(face);
            if (!startsWith(f, "ADVANCED_FACE")) c.problems.push_back("not a face: #" + std::to_string(face));
            auto bounds = references(f);
            bounds.pop_back();  // the surface
            for (int bound : bounds) {
                const std::string& b = at(bound);
                const bool boundForward = b.find(",.T.)") != std::string::npos;
                for (int oriented : references(at(references(b)[0]))) {
                    const std::string& o = at(oriented);
                    const int edge = references(o)[0];
                    const bool forward = (o.find(",.T.)") != std::string::npos) == boundForward;
                    uses[edge].push_back(forward);
                    for (int v : references(at(edge))) {
                        if (startsWith(at(v), "VERTEX_POINT")) vertices.insert(v);
                    }
                }
            }
        }
        for (const auto& [edge, directions] : uses) {
            const bool pair = directions.size() == 2 && directions[0] != directions[1];
            if (!pair)
                c.problems.push_back("#" + std::to_string(edge) + " used " + std::to_string(directions.size()) +
                                     " times" + (directions.size() == 2 ? " in one direction" : ""));
        }
        c.edges = int(uses.size());
        c.vertices = int(vertices.size());
        shells.push_back(c);
    }
    return shells;
}

std::string Text(const std::vector<std::string>& problems) { return ::testing::PrintToString(problems); }

// The STEP text holds one shell whose every edge is shared, and OpenCASCADE reads its file as one
// valid solid of the volume, within the relative error.
void ExpectOneClosedSolid(const std::string& text, const std::string& file, double volume, double relative) {
    const auto shells = CheckShells(text);
    ASSERT_EQ(shells.size(), 1u) << text;
    EXPECT_TRUE(shells[0].problems.empty()) << Text(shells[0].problems);
    const OcctReport read = ReadWithOcct(file);
    ASSERT_EQ(read.solids.size(), 1u) << read.output;
    EXPECT_TRUE(read.solids[0].valid) << read.output;
    EXPECT_NEAR(read.solids[0].volume, volume, volume * relative) << read.output;
}

using StepShell = ExchangeTest;

struct MeshCase {
    const char* name;
    Mesh mesh;
    int vertices, edges;
    int folded = 0;  // triangles left out: their sides run back over themselves as written
};

// A 10 x 10 x 10 box whose top is cut into three triangles, so that the corner (0, 5, 10) of
// two of them lies on a side of the third (a T-junction, as a mesh Boolean leaves them).
Mesh BoxWithTJunction() {
    Mesh m = Box(CVec3(0, 0, 0), CVec3(10, 10, 10));
    const CVec3 a(0, 0, 10), b(10, 0, 10), c(10, 10, 10), d(0, 10, 10), mid(0, 5, 10);
    // The box's top is {4, 5, 6} and {4, 6, 7}: replaced by a fan that passes mid.
    m.erase(std::remove_if(m.begin(), m.end(),
                           [](const auto& t) { return t.p[0].z == 10 && t.p[1].z == 10 && t.p[2].z == 10; }),
            m.end());
    m.push_back({{a, b, mid}});
    m.push_back({{b, c, mid}});
    m.push_back({{c, d, mid}});
    return m;
}

// A 100 x 100 x 100 box whose top holds a slender triangle T (P, Q, R), its corner P at
// (50, 50, 100) 1.15 degrees wide, Q and R on the left side's top edge, and beside P the corner X
// of the next triangles, 0.01 from P and 0.0005 off T's sides, as a mesh Boolean leaves them where a
// bore meets a face. Taken as one within a hundred-thousandth of the box (0.001), X would lie on
// both sides of T at P and T would pass X twice.
Mesh BoxWithCornerBesideSlenderTriangle() {
    Mesh m = Box(CVec3(0, 0, 0), CVec3(100, 100, 100));
    m.erase(std::remove_if(m.begin(), m.end(),
                           [](const auto& t) { return t.p[0].z == 100 && t.p[1].z == 100 && t.p[2].z == 100; }),
            m.end());
    const CVec3 a(0, 0, 100), b(100, 0, 100), c(100, 100, 100), d(0, 100, 100);
    const CVec3 p(50, 50, 100), q(0, 50.5, 100), r(0, 49.5, 100), x(49.99, 50.0006, 100);
    for (const auto& t : {std::array{p, q, r}, std::array{q, p, x}, std::array{q, x, d}, std::array{x, c, d},
                          std::array{p, c, x}, std::array{p, b, c}, std::array{p, a, b}, std::array{r, a, p}})
        m.push_back({{t[0], t[1], t[2]}});
    return m;
}

// The same box with a slenderer T (Q and R 0.001 off the middle line) and X = (49.999,
// 50.000003), 0.001 from P and just outside T; written to five decimals, X lies on T's middle line,
// 2e-8 from both of T's sides at P, well within their tolerance (1e-7). T's boundary then runs from
// P to X and back at P, and the triangle (Q, P, X) from Q to X and back: only T's spur goes, so
// that T keeps the loop X, Q, R, and (Q, P, X) is left out whole. The bottom holds the first
// box's top fan turned over, which a join at the box's tolerance (0.001) would open.
Mesh BoxWithCornerRoundedOntoSlenderTriangle() {
    Mesh m = BoxWithCornerBesideSlenderTriangle();
    const CVec3 q(0, 50.5, 100), r(0, 49.5, 100), x(49.99, 50.0006, 100);
    const CVec3 q2(0, 50.001, 100), r2(0, 49.999, 100), x2(49.999, 50.000003, 100);
    auto flat = [](const auto& t, double z) { return t.p[0].z == z && t.p[1].z == z && t.p[2].z == z; };
    Mesh bottom;
    for (const auto& t : m)
        if (flat(t, 100))
            bottom.push_back(
                {{CVec3(t.p[0].x, t.p[0].y, 0), CVec3(t.p[2].x, t.p[2].y, 0), CVec3(t.p[1].x, t.p[1].y, 0)}});
    m.erase(std::remove_if(m.begin(), m.end(), [&](const auto& t) { return flat(t, 0); }), m.end());
    for (auto& t : m)
        for (CVec3& v : t.p) v = v == q ? q2 : v == r ? r2 : v == x ? x2 : v;
    m.insert(m.end(), bottom.begin(), bottom.end());
    return m;
}

// The same with T's corners listed from P (Q, R, P): T's loop, which would start at P, starts at
// X, where its spur was taken off, before any triangle has written X.
Mesh SlenderTriangleStartingAtItsSpur() {
    Mesh m = BoxWithCornerRoundedOntoSlenderTriangle();
    const CVec3 p(50, 50, 100), q(0, 50.001, 100), r(0, 49.999, 100);
    for (auto& t : m)
        if (t.p[0] == p && t.p[1] == q && t.p[2] == r) t = {{q, r, p}};
    return m;
}

TEST_F(StepShell, MeshSidesAreSharedAndOutward) {
    const std::vector<MeshCase> cases = {
        {"tetrahedron", Tetrahedron(10), 4, 6},
        {"box", Box(CVec3(1, 2, 3), CVec3(4, 6, 8)), 8, 18},
        // The left side's triangle with the side from (0, 0, 10) to (0, 10, 10) is cut at mid.
        {"T-junction", BoxWithTJunction(), 9, 20},
        // Every triangle stays: 12 vertices, 18 faces, the left side's top edge cut at R and Q.
        {"corner beside a slender triangle", BoxWithCornerBesideSlenderTriangle(), 12, 28},
        // 16 vertices, 23 faces: on top P's and X's fans share the sides P to X and X to R, the
        // quad (R, A, P, X) among them.
        {"corner rounded onto a slender triangle", BoxWithCornerRoundedOntoSlenderTriangle(), 16, 37, 1},
        {"slender triangle starting at its spur", SlenderTriangleStartingAtItsSpur(), 16, 37, 1},
    };
    for (const MeshCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        std::vector<int> items, styled;
        mriso::step::WriteMesh(out, c.mesh, 0, items, nullptr, styled);
        EXPECT_TRUE(StepProblems(out.str()).empty()) << Text(StepProblems(out.str()));
        const auto shells = CheckShells(out.str());
        ASSERT_EQ(shells.size(), 1u);
        const ShellCheck& s = shells[0];
        EXPECT_TRUE(s.problems.empty()) << Text(s.problems);
        EXPECT_EQ(s.faces, int(c.mesh.size()) - c.folded);
        EXPECT_EQ(s.vertices, c.vertices);
        EXPECT_EQ(s.edges, c.edges);
        EXPECT_EQ(s.vertices - s.edges + s.faces, 2);
        // No face is inside out: every ADVANCED_FACE agrees with its plane.
        for (const auto& [id, r] : StepRecords(out.str()))
            if (startsWith(r, "ADVANCED_FACE")) {
                EXPECT_NE(r.find(",.T.);"), std::string::npos) << id << " " << r;
            }
    }
}

// A piece of a mesh without volume is left out; beside a piece that is written, one whose triangles
// are all thinner than the finest precision a file declares, or a scrap, open or closed, whose area
// is a vanishing share of the written pieces' (debris of a Boolean), says nothing, while one that
// holds a surface, open or closed, or such debris alone, leaves the solid flat.
TEST_F(StepShell, FlatPiecesLeftOutAndCounted) {
    const mriso::step::Triangle sliver{{CVec3(0, 0, 20), CVec3(10, 0, 20), CVec3(5, 5e-6, 20)}};
    const mriso::step::Triangle sheet{{CVec3(0, 0, 20), CVec3(10, 0, 20), CVec3(5, 1, 20)}};
    struct Case {
        const char* name;
        Mesh mesh;
        size_t shells, flat;
    };
    // Two small triangles on one side, as a cut running out through a face left them, and the same
    // scrap closed by its other side.
    const mriso::step::Triangle flap1{{CVec3(0, 0, 20), CVec3(0.02, 0, 20), CVec3(0.01, 0.01, 20)}};
    const mriso::step::Triangle flap2{{CVec3(0, 0, 20), CVec3(0.01, -0.01, 20), CVec3(0.02, 0, 20)}};
    const mriso::step::Triangle back{{flap1.p[0], flap1.p[2], flap1.p[1]}};
    const mriso::step::Triangle sheetBack{{sheet.p[0], sheet.p[2], sheet.p[1]}};
    Mesh box = Box(CVec3(0, 0, 0), CVec3(10, 10, 10));
    Mesh boxAndSliver = box, boxAndSheet = box, boxAndFlap = box, boxAndScrap = box, boxAndClosedSheet = box;
    boxAndSliver.push_back(sliver);
    boxAndSheet.push_back(sheet);
    boxAndFlap.push_back(flap1);
    boxAndFlap.push_back(flap2);
    boxAndScrap.push_back(flap1);
    boxAndScrap.push_back(back);
    boxAndClosedSheet.push_back(sheet);
    boxAndClosedSheet.push_back(sheetBack);
    for (const Case& c :
         {Case{"box and debris", boxAndSliver, 1, 0}, Case{"box and a sheet", boxAndSheet, 1, 1},
          Case{"debris alone", Mesh{sliver}, 0, 1}, Case{"box and a flap", boxAndFlap, 1, 0},
          Case{"box and a closed scrap", boxAndScrap, 1, 0}, Case{"box and a closed sheet", boxAndClosedSheet, 1, 1},
          Case{"a flap alone", Mesh{flap1, flap2}, 0, 1}, Case{"a closed scrap alone", Mesh{flap1, back}, 0, 1}}) {
        SCOPED_TRACE(c.name);
        mriso::exchange::CurrentReport() = {};
        std::ostringstream out;
        std::vector<int> items, styled;
        mriso::step::WriteMesh(out, c.mesh, 0, items, nullptr, styled);
        EXPECT_EQ(CheckShells(out.str()).size(), c.shells);
        const auto& faults = mriso::exchange::CurrentReport().faults;
        EXPECT_EQ(
            size_t(std::count_if(faults.begin(), faults.end(),
                                 [](const auto& f) { return f.kind == mriso::exchange::SolidFault::Kind::Flat; })),
            c.flat);
    }
    mriso::exchange::CurrentReport() = {};
}

// A faceted bore passing just inside a solid's corner cuts a needle off along the whole edge: a
// closed prism 0.011 by 0.021 across and 8 long, thinner than the thinnest solid of a file of
// precision 0.004 (0.008) and no vanishing share of the solid's area. Beside a written piece it is
// left out without a word (the solid was refused as flat); alone it leaves the solid flat.
TEST_F(StepShell, NeedleCutOffAnEdgeLeftOutBesideTheSolid) {
    const CVec3 A0(0, 20, 20), B0(0, 20.011, 20), C0(0, 20, 20.021), A1(8, 20, 20), B1(8, 20.011, 20),
        C1(8, 20, 20.021);
    const Mesh needle{{{A0, C0, B0}}, {{A1, B1, C1}}, {{A0, B0, B1}}, {{A0, B1, A1}},
                      {{A0, A1, C1}}, {{A0, C1, C0}}, {{B0, C0, C1}}, {{B0, C1, B1}}};
    Mesh boxAndNeedle = Box(CVec3(0, 0, 0), CVec3(10, 10, 10));
    boxAndNeedle.insert(boxAndNeedle.end(), needle.begin(), needle.end());
    for (const auto& [mesh, shells, flat] :
         {std::tuple{boxAndNeedle, size_t(1), size_t(0)}, {needle, size_t(0), size_t(1)}}) {
        mriso::exchange::CurrentReport() = {};
        mriso::exchange::CurrentReport().stepPrecision = 0.004;
        std::ostringstream out;
        std::vector<int> items, styled;
        mriso::step::WriteMesh(out, mesh, 0, items, nullptr, styled);
        EXPECT_EQ(CheckShells(out.str()).size(), shells);
        const auto& faults = mriso::exchange::CurrentReport().faults;
        EXPECT_EQ(
            size_t(std::count_if(faults.begin(), faults.end(),
                                 [](const auto& f) { return f.kind == mriso::exchange::SolidFault::Kind::Flat; })),
            flat);
    }
    mriso::exchange::CurrentReport() = {};
}

// A vertex written by one triangle keeps its first ids: a later triangle refers to it, and the
// first triangle's records keep the layout of a lone triangle.
TEST_F(StepShell, MeshKeepsTheTriangleLayoutAndRefersToWrittenRecords) {
    std::ostringstream out;
    std::vector<int> items, styled;
    const Mesh m = Tetrahedron(10);
    const int last = mriso::step::WriteMesh(out, m, 0, items, nullptr, styled);
    const auto r = StepRecords(out.str());
    // Triangle 1 from id 1: 29 records up to its face at 29.
    for (int id = 1; id <= 29; ++id) EXPECT_TRUE(r.count(id)) << id;
    EXPECT_TRUE(startsWith(r.at(29), "ADVANCED_FACE"));
    // Triangle 2 from 30 (o, x, z): o and x were written by triangle 1, only z is new.
    int points = 0;
    for (int id = 30; id <= 58; ++id)
        if (r.count(id) && startsWith(r.at(id), "VERTEX_POINT")) ++points;
    EXPECT_EQ(points, 1);
    EXPECT_TRUE(startsWith(r.at(last), "MANIFOLD_SOLID_BREP"));
}

// The exact solids: the faces of each solid share their edges, and the surface closes (V - E + F
// as the solid's genus asks, the seams of closed surfaces counted as edges).
class StepShellSolids : public ExchangeTest, public ::testing::WithParamInterface<SolidModel> {};

TEST_P(StepShellSolids, FacesShareTheirEdges) {
    GetParam().build(*engine_, part());
    for (int model : {0, 1}) {
        SCOPED_TRACE("surface model " + std::to_string(model));
        engine_->SurfaceModel(model);
        const std::string text = exportSTEP(0);
        const auto shells = CheckShells(text);
        ASSERT_EQ(shells.size(), 1u) << text;
        EXPECT_TRUE(shells[0].problems.empty()) << Text(shells[0].problems);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepShellSolids, ::testing::ValuesIn(SolidModels()),
                         [](const auto& info) { return std::string(info.param.name); });

// A Boolean result with nothing left writes no solid and no shape representation (the schema
// wants at least one item), the export reports it, and OpenCASCADE still loads the file.
TEST_F(StepShell, EmptyResultWritesNoSolidAndIsReported) {
    auto point = [&](double x, double y, double z) { return engine_->PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
    const auto place = [&] { return engine_->A2P_3_PNT(point(0, 0, 0), point(0, 0, 1), point(1, 0, 0), 0); };
    const int a = engine_->BLK_GEN(10, 8, 4, place(), 0);
    const int b = engine_->BLK_GEN(10, 8, 4, place(), 0);
    engine_->DIFFERENCE_SLD(a, b, 1);
    for (int protocol : {0, 1}) {
        SCOPED_TRACE("protocol " + std::to_string(protocol));
        const std::string text = exportSTEP(protocol);
        EXPECT_TRUE(engine_->LastExportWritten());
        EXPECT_EQ(engine_->LastExportEmptySolids(), 1);
        EXPECT_TRUE(StepProblems(text).empty()) << Text(StepProblems(text));
        EXPECT_EQ(text.find("MANIFOLD_SOLID_BREP"), std::string::npos);
        EXPECT_EQ(text.find("SHAPE_REPRESENTATION"), std::string::npos);
        EXPECT_EQ(text.find("PRESENTATION_REPRESENTATION"), std::string::npos);
        EXPECT_NE(text.find("PRODUCT_DEFINITION_SHAPE"), std::string::npos);
        // OpenCASCADE reads it without a fail message (and finds no shape to transfer).
        const OcctReport r = ReadWithOcct(path("out.stp"));
        EXPECT_EQ(r.read, 1) << r.output;
        EXPECT_EQ(r.loadFails, 0) << r.output;
        EXPECT_EQ(r.transferFails, 0) << r.output;
        EXPECT_TRUE(r.solids.empty()) << r.output;
    }
}

// A closed pillow of no thickness: the rectangle (0, 0) - (w, d) at height z, its top and underside.
Mesh FlatPillow(double w, double d, double z) {
    const CVec3 a(0, 0, z), b(w, 0, z), c(w, d, z), e(0, d, z);
    return {{{a, b, c}}, {{a, c, e}}, {{a, c, b}}, {{a, e, c}}};
}

Mesh Joined(Mesh a, const Mesh& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A block 1000 x 100 x 100 whose top is a fan about a corner P 0.005 from its front edge, and
// before it a sliver a mesh Boolean leaves along that edge: the triangle from the edge's ends to
// C, 0.2 beyond its first end and 0.00002 off its line. Joined at the rounding of the corners the
// sliver hangs on the edge and the block does not close; joined at the block's tolerance (0.01)
// its top falls in, since P lies on the front edge within it; joined at a thousandth between
// them, the sliver runs back over itself and is left out, and the block closes.
Mesh BlockWithSliverAlongAnEdge() {
    const CVec3 a(0, 0, 100), b(1000, 0, 100), c(1000, 100, 100), d(0, 100, 100), p(500, 0.005, 100),
        sliver(-0.2, -0.00002, 100);
    Mesh m = {{{a, b, sliver}}};
    for (const auto& t : Box(CVec3(0, 0, 0), CVec3(1000, 100, 100)))
        if (!(t.p[0].z == 100 && t.p[1].z == 100 && t.p[2].z == 100)) m.push_back(t);
    for (const auto& t : {std::array{a, b, p}, std::array{b, c, p}, std::array{c, d, p}, std::array{d, a, p}})
        m.push_back({{t[0], t[1], t[2]}});
    return m;
}

// A box 10 x 10 x 10 from (20, 0, 0) without its top.
Mesh OpenBox() {
    Mesh m = Box(CVec3(20, 0, 0), CVec3(30, 10, 10));
    m.erase(std::remove_if(m.begin(), m.end(),
                           [](const auto& t) { return t.p[0].z == 10 && t.p[1].z == 10 && t.p[2].z == 10; }),
            m.end());
    return m;
}

// The mesh turned inside out: every triangle's corners the other way round.
Mesh Reversed(Mesh m) {
    for (auto& t : m) std::swap(t.p[1], t.p[2]);
    return m;
}

// A mesh solid in pieces (joined through no edge) is written as one closed shell and solid a
// piece, each styled as the solid: two blocks 3 x 8 x 4 and 5 x 8 x 4 (a block cut through by a
// slot), read by OpenCASCADE as two valid closed red solids of 96 and 160. A piece without
// volume is left out and reported as flat; a mesh that is all flat writes no solid. The corners
// are joined as tightly as the pieces with a volume close; a piece that does not close at the
// solid's tolerance either is left out and reported, never written as a shell a reader takes for
// no solid. A piece whose faces face inwards (of negative volume) is written as it is (OpenCASCADE
// reads it turned right) and reported as inside out, by the solid it belongs to.
TEST_F(StepShell, MeshPiecesAreSolidsOfTheirOwnAndFlatOrOpenOnesAreLeftOut) {
    const Mesh slotted = Joined(Box(CVec3(0, 0, 0), CVec3(3, 8, 4)), Box(CVec3(5, 0, 0), CVec3(10, 8, 4)));
    struct Case {
        const char* name;
        Mesh mesh;
        std::vector<double> volumes;  // of the solids OpenCASCADE reads, in ascending order
        int flat;
        int leftOut = 0;    // pieces that do not close
        int insideOut = 0;  // pieces written inside out
    } cases[] = {
        {"two blocks", slotted, {96, 160}, 0},
        {"two blocks and a flat pillow", Joined(slotted, FlatPillow(4, 2, 10)), {96, 160}, 1},
        // 1e-4 thick, under the precision of 2.327E-4 a model 10 in size declares.
        {"a block thinner than the precision", Box(CVec3(0, 0, 10), CVec3(4, 2, 10.0001)), {}, 1},
        // 0.045 thick, over the precision the file declares (the protocol's 3.019E-2) but under
        // twice it: a reader takes the corners of its top and bottom for one.
        {"a block thinner than twice the precision", Box(CVec3(0, 0, 10), CVec3(4, 2, 10.045)), {}, 1},
        {"only a flat pillow", FlatPillow(4, 2, 10), {}, 1},
        {"a block with a sliver along an edge", BlockWithSliverAlongAnEdge(), {1e7}, 0},
        {"an open box", OpenBox(), {}, 0, 1},
        {"two blocks and an open box", Joined(slotted, OpenBox()), {96, 160}, 0, 1},
        {"a block inside out", Reversed(Box(CVec3(0, 0, 0), CVec3(3, 8, 4))), {96}, 0, 0, 1},
        {"two blocks, one inside out",
         Joined(Reversed(Box(CVec3(0, 0, 0), CVec3(3, 8, 4))), Box(CVec3(5, 0, 0), CVec3(10, 8, 4))),
         {96, 160},
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        CStyleSurface* red = style("solid_surface_red");
        addMesh(c.mesh, red);
        const std::string text = exportSTEP(1);
        EXPECT_TRUE(StepProblems(text).empty()) << Text(StepProblems(text));
        EXPECT_EQ(engine_->LastExportSolidsWritten(), int(c.volumes.size()));
        EXPECT_EQ(engine_->LastExportFlatSolids(), c.flat);
        EXPECT_EQ(engine_->LastExportSolidsLeftOut(), c.leftOut);
        EXPECT_EQ(engine_->LastExportEmptySolids(), 0);
        const mriso::exchange::ExportReport& report = engine_->LastExportReport();
        EXPECT_EQ(report.insideOutSolids, c.insideOut);
        ASSERT_EQ(report.faults.size(), size_t(c.flat + c.leftOut + c.insideOut));
        for (const auto& fault : report.faults) EXPECT_NE(fault.entity, 0) << "each fault names its solid";
        if (c.insideOut) {
            EXPECT_NEAR(report.faults.back().volume, -96, 1e-6);
        }
        const auto shells = CheckShells(text);
        ASSERT_EQ(shells.size(), c.volumes.size()) << text;
        for (const ShellCheck& shell : shells) EXPECT_TRUE(shell.problems.empty()) << Text(shell.problems);
        const OcctReport read = ReadWithOcct(path("out.stp"));
        EXPECT_EQ(read.loadFails, 0) << read.output;
        EXPECT_EQ(read.unclosedShells, 0) << read.output;
        ASSERT_EQ(read.solids.size(), c.volumes.size()) << read.output;
        std::vector<double> volumes;
        for (const OcctSolid& solid : read.solids) {
            EXPECT_TRUE(solid.valid) << read.output;
            EXPECT_TRUE(solid.coloured) << read.output;
            EXPECT_NEAR(solid.r, red->Front().diffuse[0], 1e-5);
            EXPECT_NEAR(solid.g, red->Front().diffuse[1], 1e-5);
            volumes.push_back(solid.volume);
        }
        std::sort(volumes.begin(), volumes.end());
        for (std::size_t k = 0; k < volumes.size(); ++k) EXPECT_NEAR(volumes[k], c.volumes[k], 1e-6 * c.volumes[k]);
    }
}

// A rectangle 10 x 8 in the plane z = 0 extruded along x, in its own plane, makes a solid without
// volume under either surface model: the export reports one flat solid, and a file that would
// hold none of the model's solids is not written (it was, empty, at exit 0): the export fails
// naming why, and the file written before stays.
TEST_F(StepShell, SolidWithoutThicknessIsLeftOutAndReported) {
    const int profile =
        engine_->APS_GEN(Polygon(*engine_, {{0, 0, 0}, {10, 0, 0}, {10, 8, 0}, {0, 8, 0}}), 0, nullptr, 0);
    ASSERT_NE(engine_->SLD_EXTRUSION(profile, engine_->DIR_COMPONENT(1, 0, 0, 0), 5, 1), 0);
    for (int model : {0, 1}) {
        SCOPED_TRACE("surface model " + std::to_string(model));
        engine_->SurfaceModel(model);
        ASSERT_TRUE(meru::fs::writeFileAtomic(path("out.stp"), "earlier file"));
        const std::string text = exportSTEP(0);
        EXPECT_FALSE(engine_->LastExportWritten());
        EXPECT_EQ(engine_->LastExportFlatSolids(), 1);
        EXPECT_EQ(engine_->LastExportSolidsWritten(), 0);
        EXPECT_EQ(engine_->LastExportRefusal(),
                  "the model's solids have no volume at the STEP file's precision of 0.00233");
        EXPECT_EQ(text, "earlier file");
    }
}

// A block 1000 x 800 x 500 with a slot 0.005 wide from its side y = 800 to y = 100 at x = 500:
// wider than a profile's walls need be (0.001) but narrower than the precision of 0.01 the file
// declares for a model of its size. Joined at that precision the slot's two walls share their
// vertices and the faces do not close, so under surface model 1 the solid is written as its mesh.
// Either way the file holds the solids OpenCASCADE reads as valid, as many as the export says.
TEST_F(StepShell, FacesThatDoNotCloseAtThePrecisionAreWrittenAsTheMesh) {
    const int profile = engine_->APS_GEN(Polygon(*engine_, {{0, 0, 0},
                                                            {1000, 0, 0},
                                                            {1000, 800, 0},
                                                            {500.005, 800, 0},
                                                            {500.005, 100, 0},
                                                            {500, 100, 0},
                                                            {500, 800, 0},
                                                            {0, 800, 0}}),
                                         0, nullptr, 0);
    ASSERT_NE(engine_->SLD_EXTRUSION(profile, engine_->DIR_COMPONENT(0, 0, 1, 0), 500, 1), 0);
    for (int model : {0, 1}) {
        SCOPED_TRACE("surface model " + std::to_string(model));
        engine_->SurfaceModel(model);
        const std::string text = exportSTEP(0);
        EXPECT_EQ(text.find("B_SPLINE_SURFACE"), std::string::npos);
        // The faces taken back leave nothing behind the file's end.
        const std::string end = "END-ISO-10303-21;\r\n";
        EXPECT_EQ(text.find(end), text.size() - end.size());
        for (const ShellCheck& shell : CheckShells(text)) EXPECT_TRUE(shell.problems.empty()) << Text(shell.problems);
        const OcctReport read = ReadWithOcct(path("out.stp"));
        EXPECT_EQ(read.unclosedShells, 0) << read.output;
        EXPECT_EQ(int(read.solids.size()), engine_->LastExportSolidsWritten()) << read.output;
        for (const OcctSolid& solid : read.solids) EXPECT_TRUE(solid.valid) << read.output;
    }
}

// Mesh-Boolean results as parts make them: a hole whose cutter reaches only 0.1 past the faces,
// two blocks that touch along a face, and a slab 0.05 thick left of a block. Each is written as
// one closed shell that OpenCASCADE reads as a valid solid, with the volume of the mesh written.
TEST_F(StepShell, MeshBooleanResultsReadAsValidSolids) {
    auto point = [&](double x, double y, double z) { return engine_->PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
    auto block = [&](double x, double y, double z, double w, double h, double d) {
        return engine_->BLK_GEN(w, h, d, engine_->A2P_3_PNT(point(x, y, z), point(x, y, z + 1), point(x + 1, y, z), 0),
                                0);
    };
    struct Case {
        const char* name;
        std::function<void()> build;
        double volume;  // of the exact solid
    } cases[] = {
        {"hole 0.1 past the faces",
         [&] {
             const int axis = engine_->A1P_GEN(point(5, 4, -0.1), engine_->DIR_COMPONENT(0, 0, 1, 0), 0);
             engine_->DIFFERENCE_SLD(block(0, 0, 0, 10, 8, 4), engine_->CYL_GEN(2, 4.2, axis, 0), 1);
         },
         10 * 8 * 4 - kPi * 4 * 4},
        // A collar of radius 30 and length 40 bored through (radius 10, 0.1 past both ends) and
        // cross-drilled (radius 4) half-way along: the cross bore meets both tubes' facets in
        // slivers. As 20-sided polygons (area 10 r^2 sin 18 degrees) the tube holds
        // (900 - 100) 10 sin 18 x 40 = 98885.4, less the cross bore's two walls of about
        // 49.44 x 19.9 each (1968).
        {"drilled collar",
         [&] {
             auto axis = [&](double x, double z, double dx, double dz) {
                 return engine_->A1P_GEN(point(x, 0, z), engine_->DIR_COMPONENT(dx, 0, dz, 0), 0);
             };
             const int collar = engine_->CYL_GEN(30, 40, axis(0, 0, 0, 1), 0);
             const int bored = engine_->DIFFERENCE_SLD(collar, engine_->CYL_GEN(10, 40.2, axis(0, -0.1, 0, 1), 0), 0);
             engine_->DIFFERENCE_SLD(bored, engine_->CYL_GEN(4, 62, axis(-31, 20, 1, 0), 0), 1);
         },
         98885.4 - 1968},
        {"touching union", [&] { engine_->UNION_SLD(block(0, 0, 0, 10, 8, 4), block(10, 0, 0, 10, 8, 4), 1); }, 640},
        {"thin slab", [&] { engine_->DIFFERENCE_SLD(block(0, 0, 0, 10, 8, 4), block(-1, -1, 0.05, 12, 10, 4), 1); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine_.reset();
        engine_ = std::make_unique<CMRISO13584>();
        c.build();
        ASSERT_EQ(part().m_cad->rootGroup()->entityCount(), 1);
        const double written = WrittenMeshVolume(*part().m_cad->rootGroup()->entityAt(0));
        EXPECT_NEAR(written, c.volume, c.volume * 0.005);
        const std::string text = exportSTEP(0);
        ExpectOneClosedSolid(text, path("out.stp"), written, 1e-6);
    }
}

// A pin with a domed tip, as a gear unit's torque arm holds it: its profile in the plane
// x = -210 turns about the line down z through (-210, 0, -150): radius 10 down to z = -170, then 8
// down to -182, and a quarter arc that ends on the axis at -190. Turned a quarter about x through
// (-250, 0, 0), the copies of the tip's pole agree only to single precision. The dome's face
// closes at the pole without an edge there, every edge is shared, and OpenCASCADE reads one valid
// solid: two cylinders under a half ball.
TEST_F(StepShell, DomedTipTurnedFarFromTheOriginCloses) {
    auto point = [&](double y, double z) { return engine_->PNT_CARTESIAN_ABSOLUTE(-210, y, z, 0); };
    const double s = 8 * std::sqrt(0.5);
    const int corners[] = {point(0, -150), point(10, -150), point(10, -170),
                           point(8, -170), point(8, -182),  point(0, -190)};
    std::vector<int> curves;
    for (int i = 0; i < 4; ++i) curves.push_back(engine_->LIN_2_PNT(corners[i], corners[i + 1], 0));
    curves.push_back(engine_->ARC_3_PNT(corners[4], point(s, -182 - s), corners[5], 0));
    curves.push_back(engine_->LIN_2_PNT(corners[5], corners[0], 0));
    const int profile = engine_->APS_GEN(engine_->CTR_GEN(int(curves.size()), curves.data(), 0, true), 0, nullptr, 0);
    const int axis = engine_->A1P_GEN(corners[0], engine_->DIR_COMPONENT(0, 0, -1, 0), 0);
    int pin = engine_->SLD_REVOLUTION(profile, 360, axis, 0);
    ASSERT_NE(pin, 0);
    engine_->ROTATE_ENT(pin, engine_->PNT_CARTESIAN_ABSOLUTE(-250, 0, 0, 0), 0, -90, 0);
    engine_->FIX_ENT(1, &pin);
    engine_->SurfaceModel(1);
    const std::string text = exportSTEP(0);
    const double volume = kPi * (10 * 10 * 20 + 8 * 8 * 12 + 2.0 / 3 * 8 * 8 * 8);
    ExpectOneClosedSolid(text, path("out.stp"), volume, 1e-4);
}

// A hub 50 long and 50 across, turned about x from x = -170, with a bore 0.001 across: narrower
// than the precision the file declares (0.0023), so its circles are points in the file. The bore's
// face, bounded by its seam alone, has no area there and is left out, and the ends close at the
// axis: OpenCASCADE reads one valid solid, the hub less a bore it cannot tell from none.
TEST_F(StepShell, BoreNarrowerThanThePrecisionIsNoFace) {
    const int profile = engine_->APS_GEN(
        Polygon(*engine_, {{-170, 0.0005, 0}, {-120, 0.0005, 0}, {-120, 25, 0}, {-170, 25, 0}}), 0, nullptr, 0);
    const int axis =
        engine_->A1P_GEN(engine_->PNT_CARTESIAN_ABSOLUTE(-170, 0, 0, 0), engine_->DIR_COMPONENT(1, 0, 0, 0), 0);
    ASSERT_NE(engine_->SLD_REVOLUTION(profile, 360, axis, 1), 0);
    engine_->SurfaceModel(1);
    const std::string text = exportSTEP(0);
    ExpectOneClosedSolid(text, path("out.stp"), kPi * 25 * 25 * 50, 1e-4);
}

// A profile whose loop crosses itself (a bow tie crossing at (4/3, 4/3)) extrudes into its two
// triangles, of areas 16/3 and 4/3, both outward; at the crossing the sides pair across the
// triangles, so that the file holds one shell, read as one valid solid of volume 20 · 3 / 3 = 20.
TEST_F(StepShell, CrossedLoopIsOneSolidOfEveryRegion) {
    const int profile =
        engine_->APS_GEN(Polygon(*engine_, {{0, 0, 0}, {4, 4, 0}, {4, 0, 0}, {0, 2, 0}}), 0, nullptr, 0);
    engine_->SLD_EXTRUSION(profile, engine_->DIR_COMPONENT(0, 0, 1, 0), 3, 1);
    engine_->SurfaceModel(1);
    const std::string text = exportSTEP(0);
    ExpectOneClosedSolid(text, path("out.stp"), 20, 1e-6);
}

// A solid far larger than the samples keeps its gaps inside the precision the file declares: the
// file says so, and OpenCASCADE reads it closed.
TEST_F(StepShell, LargeSolidDeclaresAPrecisionItsSizeNeeds) {
    Add(part(), new Cylinder(0, 0, 0, 0, 0, 1, 3000, 7000, 20, 20, 1, part().takeEntityId(), 0));
    engine_->SurfaceModel(1);
    const std::string text = exportSTEP(0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(UNCERTAINTY_MEASURE_WITH_UNIT\(LENGTH_MEASURE\(([^)]*)\))")));
    // A hundred thousandth of the largest coordinate (7000), not the usual 2.327E-3.
    EXPECT_NEAR(std::stod(m[1]), 0.07, 1e-9) << m[0];
    const OcctReport r = ReadWithOcct(path("out.stp"));
    ASSERT_EQ(r.solids.size(), 1u) << r.output;
    EXPECT_TRUE(r.solids[0].valid) << r.output;
    const double volume = kPi * 3000 * 3000 * 7000;
    EXPECT_NEAR(r.solids[0].volume, volume, volume * 1e-4) << r.output;
}

// A small model declares a precision in proportion to its size (never finer than ten of the
// written coordinates' steps), one of the usual size the protocol's own, a large one what its
// solids' tolerance of a hundred-thousandth of their size needs.
TEST(StepPrecision, FollowsTheSizeOfTheModel) {
    struct Case {
        int protocol;
        double largest, precision;
    } cases[] = {
        {0, 0, 2.327E-3},                  // no solid
        {0, 0.5, 1e-4},                    // 2.327E-3 · 0.005 = 1.16E-5, under the finest
        {0, 40, 2.327E-3 * 0.4},           // in proportion below 100
        {1, 40, 3.019152814785E-2 * 0.4},  // likewise
        {0, 100, 2.327E-3},
        {0, 300, 3e-3},  // a hundred-thousandth of 300
        {1, 300, 3.019152814785E-2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(mriso::step::DeclaredPrecision(c.protocol, c.largest), c.precision, c.precision * 1e-12)
            << c.protocol << " " << c.largest;
}

// Geometry far from the origin is measured by its own size (ten times its largest side), so that
// the precision follows its size and not its distance (a block 20 long at x = 4e5 declared 4.0);
// geometry about the origin by its largest coordinate, as before. Only the rounding of coordinates
// at their distance (a millionth of a millionth of it) raises the precision of far geometry.
TEST(StepPrecision, FollowsTheSizeOfTheGeometryNotItsDistance) {
    struct Case {
        const char* what;
        Bound box;
        double size, precision;  // AP203
    } cases[] = {
        {"about the origin", Bound(-50, -20, 0, 50, 20, 10), 50, 2.327E-3 * 0.5},
        {"off the origin along x", Bound(10, -5, -5, 100, 5, 5), 100, 2.327E-3},
        {"a large model off the origin", Bound(0, 0, 1000, 700, 300, 1300), 1300, 1.3E-2},
        {"a block at 4e5", Bound(4e5, 0, 0, 4e5 + 20, 10, 5), 200, 2.327E-3},
        {"a block at 1e8", Bound(1e8, 0, 0, 1e8 + 20, 10, 5), 200, 2.327E-3},
        {"a block at 1e12", Bound(1e12, 0, 0, 1e12 + 20, 10, 5), 200, 1e12 * 1e-12},
        {"no box", Bound(), 0, 2.327E-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(mriso::step::GeometrySize(c.box), c.size);
        const double reach = mriso::step::LargestCoordinate(c.box);
        EXPECT_NEAR(mriso::step::DeclaredPrecision(0, c.size, reach), c.precision, c.precision * 1e-6);
    }
}

// An edge limit (a quarter of the shortest edge, EdgePrecision) lowers the precision to it, never
// under ten of the written coordinates' steps nor the rounding of far coordinates; an edge limit
// above the precision of the model's size changes nothing.
TEST(StepPrecision, StaysUnderTheEdgeLimit) {
    struct Case {
        double size, reach, shortestEdge, precision;
    } cases[] = {
        {400, 400, 0.0049, 0.0049 / 4},                              // the edges of a fine revolution
        {400, 400, 0.016, 0.004},                                    // exactly four times the precision
        {400, 400, 1, 0.004},                                        // far longer edges
        {400, 400, std::numeric_limits<double>::infinity(), 0.004},  // no edge asks
        {400, 400, 0.0002, 1e-4},                                    // not under the finest
        {200, 1e12, 0.5, 1},                                         // nor under the far rounding
        {40, 40, 0.003, 0.003 / 4},                                  // a small model's proportional one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortestEdge);
        const double limit = mriso::step::EdgePrecision(c.shortestEdge);
        EXPECT_NEAR(mriso::step::DeclaredPrecision(0, c.size, c.reach, limit), c.precision, c.precision * 1e-12);
    }
}

// A block 20 x 10 x 5 placed far out along x, as the generator places a part, is written whole: at
// x = 4e5 the file's precision was 4.0, the block (thinner than twice that) was left out as flat and
// the file held no solid. OpenCASCADE reads one valid block at every distance up to 1e12, where the
// coordinates' rounding sets the precision (1.0). At 1e13 the block is thinner than what the file
// holds there (and at 1e154 its box overflows): the export fails naming why, and the file written
// before stays as it was.
TEST_F(StepShell, BlockFarFromTheOriginIsWrittenWholeOrRefusedNamingWhy) {
    auto point = [&](double x, double y, double z) { return engine_->PNT_CARTESIAN_ABSOLUTE(x, y, z, 0); };
    for (const double x : {0.0, 4e5, 5e5, 1e8, 1e12, 1e13, 1e154}) {
        SCOPED_TRACE(x);
        engine_ = std::make_unique<CMRISO13584>();
        ASSERT_NE(engine_->BLK_GEN(20, 10, 5, engine_->A2P_3_PNT(point(0, 0, 0), point(0, 0, 1), point(1, 0, 0), 0), 1),
                  0);
        engine_->TransformParts(x, 0, 0, 0, 0, 0);
        for (int model : {0, 1}) {
            SCOPED_TRACE("surface model " + std::to_string(model));
            engine_->SurfaceModel(model);
            ASSERT_TRUE(meru::fs::writeFileAtomic(path("out.stp"), "earlier file"));
            const std::string text = exportSTEP(0);
            if (x > 1e12) {
                EXPECT_FALSE(engine_->LastExportWritten());
                EXPECT_EQ(text, "earlier file");
                if (x < 1e14) {
                    EXPECT_NE(engine_->LastExportRefusal().find("the model lies too far from the origin for its size: "
                                                                "1e+13 from it"),
                              std::string::npos);
                }
                EXPECT_NE(engine_->LastExportRefusal(), "") << engine_->LastExportRefusal();
                continue;
            }
            EXPECT_TRUE(engine_->LastExportWritten()) << engine_->LastExportRefusal();
            EXPECT_EQ(engine_->LastExportRefusal(), "");
            EXPECT_EQ(engine_->LastExportSolidsWritten(), 1);
            const OcctReport r = ReadWithOcct(path("out.stp"));
            ASSERT_EQ(r.solids.size(), 1u) << r.output;
            EXPECT_TRUE(r.solids[0].valid) << r.output;
            EXPECT_NEAR(r.solids[0].volume, 1000, 1e-3 * 1000) << r.output;
            char corner[kFormatRealBufferSize];
            FormatReal(x, corner);
            EXPECT_NE(text.find(std::string("CARTESIAN_POINT('',(") + corner + ",0.,0.))"), std::string::npos);
        }
    }
}

// A pin 1 across and 1 long on a collar 2 across and 0.002 thick: the collar's rim and the edges
// across it are shorter than the usual 2.327E-3, under which a reader takes them for points and
// the shell opens. The file declares a precision its size needs, and OpenCASCADE reads one valid
// solid of volume pi (0.002 + 0.5^2 · 0.998).
TEST_F(StepShell, SmallSolidDeclaresAPrecisionItsEdgesNeed) {
    auto point = [&](double x, double z) { return engine_->PNT_CARTESIAN_ABSOLUTE(x, 0, z, 0); };
    const int corners[] = {point(0, 0), point(1, 0), point(1, 0.002), point(0.5, 0.002), point(0.5, 1), point(0, 1)};
    std::vector<int> curves;
    for (int i = 0; i < 6; ++i) curves.push_back(engine_->LIN_2_PNT(corners[i], corners[(i + 1) % 6], 0));
    const int profile = engine_->APS_GEN(engine_->CTR_GEN(int(curves.size()), curves.data(), 0, true), 0, nullptr, 0);
    const int axis = engine_->A1P_GEN(corners[0], engine_->DIR_COMPONENT(0, 0, 1, 0), 0);
    ASSERT_NE(engine_->SLD_REVOLUTION(profile, 360, axis, 1), 0);
    engine_->SurfaceModel(1);
    const std::string text = exportSTEP(0);
    EXPECT_NE(text.find("LENGTH_MEASURE(1.000E-04)"), std::string::npos);
    const double volume = kPi * (0.002 + 0.5 * 0.5 * 0.998);
    ExpectOneClosedSolid(text, path("out.stp"), volume, 1e-6);
}

}  // namespace step_shell_test
