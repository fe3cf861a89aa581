// Entities of other planes than the drawing's, polyline bulges and block references: read,
// expanded and written, each placed in the world as ezdxf places it.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dxf_test_util.h"
#include "meru/testing/support.h"

using dxftest::Doc;

namespace dxf_planes_test {
namespace {

// An ASCII DXF file: a BLOCKS section (when blocks are given) and an ENTITIES section, each a
// run of "code\nvalue\n" lines.
struct Groups {
    std::string text;
    Groups& operator()(int code, const std::string& value) {
        text += std::to_string(code) + "\n" + value + "\n";
        return *this;
    }
    Groups& point(int code, double x, double y, double z) {
        return (*this)(code, num(x))(code + 10, num(y))(code + 20, num(z));
    }
    static std::string num(double v) {
        std::string s = std::to_string(v);
        return s;
    }
};

// ezdxf takes the groups of an LWPOLYLINE (a later entity than release 12) only from a file that
// says its release: `r2000`.
std::string file(const std::string& blocks, const std::string& entities, bool r2000 = false) {
    std::string s = r2000 ? "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n" : "";
    if (!blocks.empty()) s += "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n";
    return s + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

std::string block(const std::string& name, double bx, double by, const std::string& entities) {
    Groups g;
    g(0, "BLOCK")(8, "0")(2, name)(70, "0").point(10, bx, by, 0)(3, name);
    return g.text + entities + "0\nENDBLK\n8\n0\n";
}

std::string arc(double cx, double cy, double cz, double r, double a0, double a1, DxfPoint n = {0, 0, 1}) {
    Groups g;
    g(0, "ARC")(8, "0").point(10, cx, cy, cz)(40, Groups::num(r))(50, Groups::num(a0))(51, Groups::num(a1));
    return g.point(210, n.x, n.y, n.z).text;
}

std::string line(double x1, double y1, double x2, double y2) {
    Groups g;
    return g(0, "LINE")(8, "0").point(10, x1, y1, 0).point(11, x2, y2, 0).text;
}

std::string insert(const std::string& name, double x, double y, double z, double sx, double sy, double rotation,
                   DxfPoint n = {0, 0, 1}, int columns = 1, int rows = 1, double dx = 0, double dy = 0) {
    Groups g;
    g(0, "INSERT")(8, "0")(2, name).point(10, x, y, z)(41, Groups::num(sx))(42, Groups::num(sy))(43, "1");
    g(50, Groups::num(rotation));
    if (columns != 1 || rows != 1)
        g(70, std::to_string(columns))(71, std::to_string(rows))(44, Groups::num(dx))(45, Groups::num(dy));
    return g.point(210, n.x, n.y, n.z).text;
}

// An LWPOLYLINE of (x, y, bulge) vertices at an elevation in the plane of n.
std::string lwpolyline(const std::vector<std::array<double, 3>>& v, bool closed, double elevation, DxfPoint n) {
    Groups g;
    g(0, "LWPOLYLINE")(100, "AcDbEntity")(8, "0")(100, "AcDbPolyline")(90, std::to_string(v.size()))(
        70, closed ? "1" : "0")(38, Groups::num(elevation));
    for (const auto& p : v) {
        g(10, Groups::num(p[0]))(20, Groups::num(p[1]));
        if (p[2] != 0) g(42, Groups::num(p[2]));
    }
    return g.point(210, n.x, n.y, n.z).text;
}

// A 2D POLYLINE with VERTEX entities, at an elevation in the plane of n.
std::string polyline(const std::vector<std::array<double, 3>>& v, bool closed, double elevation, DxfPoint n) {
    Groups g;
    g(0, "POLYLINE")(8, "0")(66, "1")(70, closed ? "1" : "0").point(10, 0, 0, elevation).point(210, n.x, n.y, n.z);
    for (const auto& p : v) {
        g(0, "VERTEX")(8, "0").point(10, p[0], p[1], 0);
        if (p[2] != 0) g(42, Groups::num(p[2]));
    }
    return g(0, "SEQEND")(8, "0").text;
}

const std::string kParts = line(0, 0, 10, 0) + arc(10, 5, 0, 5, -90, 90) +
                           polyline({{0, 10, 0.4}, {10, 10, 0}, {10, 14, 0}}, false, 0, {0, 0, 1});

// Read, blocks expanded, the world geometry of each file is ezdxf's; written again (blocks
// expanded, planes as extrusion directions) it reads back as the same geometry. The ARC of the
// plane (0,1,0) ran from (10,0,0) to (0,10,0), ezdxf's from (-10,0,0) to (0,0,10); bulges were
// lines; block references were left out of the written drawing.
TEST(DxfPlanes, EntitiesArePlacedAsEzdxfPlacesThem) {
    const struct {
        const char* name;
        std::string dxf;
    } cases[] = {
        {"arc_y", file("", arc(0, 0, 0, 10, 0, 90, {0, 1, 0}))},
        {"arc_minus_z", file("", arc(5, 2, 3, 4, 30, 120, {0, 0, -1}) + arc(1, 1, 0, 2, 350, 10, {0, 0, -1}))},
        {"circle_tilted", file("", Groups()(0, "CIRCLE")(8, "0").point(10, 1, 2, 3)(40, "5").point(210, 1, 1, 1).text)},
        {"arc_near_z", file("", arc(3, 4, 5, 2, 10, 200, {0.001, -0.002, 1}))},
        {"lwpolyline_minus_z",
         file("", lwpolyline({{0, 0, 0.5}, {10, 0, 0}, {10, 8, -1}, {0, 8, 0.25}}, true, 2, {0, 0, -1}), true)},
        {"lwpolyline_tilted",
         file("", lwpolyline({{0, 0, 0.5}, {10, 0, 0}, {10, 8, -1}, {0, 8, 0.25}}, true, -3, {0.3, -0.4, 0.866}),
              true)},
        {"polyline_y", file("", polyline({{0, 0, 0.5}, {10, 0, 0}, {10, 8, -0.3}}, true, 7, {0, -1, 0}))},
        {"polyline_minus_z", file("", polyline({{0, 0, 1}, {6, 0, 0}, {6, 6, 0}}, false, 1, {0, 0, -1}))},
        {"insert_scaled", file(block("P", 5, 5, kParts), insert("P", 100, 50, 0, 2, 2, 30))},
        {"insert_nested_mirrored",
         file(block("P", 0, 0, kParts) + block("Q", 1, 2, insert("P", 10, 0, 0, -1, 1, 45) + line(0, 0, 0, 5)),
              insert("Q", 3, 4, 5, 1.5, 1.5, 90, {0, 0, -1}))},
        {"minsert", file(block("P", 0, 0, kParts), insert("P", 0, 0, 0, 1, 1, 30, {0, 0, 1}, 3, 2, 40, 25))},
        {"insert_tilted", file(block("P", 2, 1, kParts), insert("P", 1, 2, 3, 1, 1, 15, {1, 0, 0}))},
        {"insert_lines_uneven",
         file(block("L", 0, 0, line(0, 0, 1, 1) + line(1, 1, 2, 0)), insert("L", 0, 0, 0, 3, -0.5, 20))},
    };
    auto dir = meru::fs::RunFolder::create("dxfplanes");
    ASSERT_TRUE(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto in = *dir / (std::string(c.name) + ".dxf");
        dxftest::writeText(in, c.dxf);
        Doc doc;
        ASSERT_EQ(DxfReadFile(doc.get(), in.c_str()), 0) << DxfReadMessage();
        const char* refused = DxfExpandInserts(doc.get());
        ASSERT_EQ(refused, nullptr) << refused;
        EXPECT_EQ(dxftest::count(doc->entities, dk::Insert), 0);
        const std::string world = dxftest::worldGeometry(doc.get());
        dxftest::writeText(*dir / (std::string(c.name) + ".json"), world);
        const auto out = *dir / (std::string(c.name) + "_written.dxf");
        doc->decimals = 12;  // as the viewer writes: the planes' normals with their digits
        ASSERT_EQ(DxfWriteFile(doc.get(), out.c_str()), 0);
        dxftest::writeText(*dir / (std::string(c.name) + "_written.json"), world);
    }
    MERU_EXPECT_PYTHON_OK({(dxftest::dataDir() / "../check_world_geometry.py").string(), dir->path().string()});
}

// An arc read from the plane -Z is held in the drawing's plane, mirrored, so that every reader of
// the document (the 2D view, the writer) draws it where it is.
TEST(DxfPlanes, ArcsOfTheMinusZPlaneAreHeldInTheDrawingsPlane) {
    auto dir = meru::fs::RunFolder::create("dxfplanes");
    ASSERT_TRUE(dir);
    const auto in = *dir / "mirrored.dxf";
    dxftest::writeText(in, file("", arc(5, 2, 3, 4, 30, 120, {0, 0, -1})));
    Doc doc;
    ASSERT_EQ(DxfReadFile(doc.get(), in.c_str()), 0);
    auto* a = dxftest::nthAs<DxfArcNode>(doc->entities, dk::Arc);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->normal.x, 0);
    EXPECT_EQ(a->normal.z, 0);
    EXPECT_NEAR(a->centre.x, -5, 1e-12);
    EXPECT_NEAR(a->centre.z, -3, 1e-12);
    EXPECT_NEAR(a->startAngle * 180 / 3.141592653589793, 60, 1e-9);
    EXPECT_NEAR(a->endAngle * 180 / 3.141592653589793, 150, 1e-9);
}

// A block reference that cannot be expanded is refused by name and leaves the drawing as read;
// one of no column (a DIMENSION's) expands to nothing. (An arc scaled unevenly becomes its
// ellipse: dxf_kinds_test.cpp.)
TEST(DxfPlanes, ReferencesThatCannotBeExpandedAreRefusedByName) {
    const std::string arcs = arc(0, 0, 0, 5, 0, 90);
    const struct {
        const char* name;
        std::string dxf;
        const char* says;  // null: expanded
        int entities;      // after the expansion
    } cases[] = {
        {"missing", file(block("P", 0, 0, arcs), insert("NOPE", 0, 0, 0, 1, 1, 0)), "block 'NOPE' is not defined", 1},
        {"itself", file(block("A", 0, 0, arcs + insert("A", 1, 0, 0, 1, 1, 0)), insert("A", 0, 0, 0, 1, 1, 0)),
         "block 'A' refers to itself (A -> A)", 1},
        {"round",
         file(block("A", 0, 0, insert("B", 1, 0, 0, 1, 1, 0)) + block("B", 0, 0, insert("A", 0, 1, 0, 1, 1, 0)),
              line(0, 0, 1, 1) + insert("A", 0, 0, 0, 1, 1, 0)),
         "block 'A' refers to itself (A -> B -> A)", 2},
        {"arc scaled to nothing", file(block("A", 0, 0, line(0, 0, 1, 0) + arcs), insert("A", 0, 0, 0, 2, 0, 0)),
         "block 'A' is scaled unevenly (or to nothing) where it holds an arc: it would become an ellipse", 1},
        {"uneven bulge",
         file(block("A", 0, 0, polyline({{0, 0, 1}, {4, 0, 0}}, false, 0, {0, 0, 1})), insert("A", 0, 0, 0, 0, 1, 0)),
         "block 'A' is scaled unevenly (or to nothing) where it holds an arc of a polyline: it would become an "
         "ellipse",
         1},
        // 100 x 100 cells of 200 x 200 lines: more than 131,072 and twice the 5 nodes read.
        {"too many",
         file(block("L", 0, 0, line(0, 0, 1, 0)) +
                  block("M", 0, 0, insert("L", 0, 0, 0, 1, 1, 0, {0, 0, 1}, 100, 100, 1, 1)),
              insert("M", 0, 0, 0, 1, 1, 0, {0, 0, 1}, 100, 100, 200, 200)),
         "expanding the block references would make more than 131082 entities", 1},
        // A DIMENSION draws its block where it stands (it drew nothing).
        {"dimension",
         file(block("*D1", 0, 0, arcs), Groups()(0, "DIMENSION")(8, "0")(2, "*D1").point(10, 5, 5, 0).text), nullptr,
         1},
        {"empty block", file(block("E", 0, 0, ""), line(0, 0, 1, 1) + insert("E", 0, 0, 0, 1, 1, 0)), nullptr, 1},
    };
    auto dir = meru::fs::RunFolder::create("dxfplanes");
    ASSERT_TRUE(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto in = *dir / "in.dxf";
        dxftest::writeText(in, c.dxf);
        Doc doc;
        ASSERT_EQ(DxfReadFile(doc.get(), in.c_str()), 0) << DxfReadMessage();
        const char* refused = DxfExpandInserts(doc.get());
        EXPECT_STREQ(refused, c.says);
        int kept = 0;
        for (const DrawingNode* n = doc->entities; n; n = n->next) ++kept;
        EXPECT_EQ(kept, c.entities);
        if (c.says) {
            EXPECT_EQ(dxftest::count(doc->entities, dk::Insert), 1);
        }
    }
}

}  // namespace
}  // namespace dxf_planes_test
